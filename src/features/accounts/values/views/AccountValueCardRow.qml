pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Accounts

// One recorded value in the detail screen's card: date and source on the left, amount and change
// on the right; "Delete value" in its context menu and as its accessibility action when the model
// allows it; dimmed while its deletion runs.
Item {
    id: row

    required property string valueId
    required property string dateText
    required property string sourceLabel
    required property string amountText
    required property string changeText
    required property int changeTone
    required property bool canDelete
    required property bool isDeleting
    required property bool showsDivider
    required property string accessibleName

    signal deleteRequested(string valueId)

    implicitHeight: layout.implicitHeight + 2 * PageMetrics.rowPaddingV
    opacity: isDeleting ? AccountValuesMetrics.deletingOpacity : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.onPressAction: {
        if (row.canDelete)
            row.deleteRequested(row.valueId);
    }

    PanelHairline {
        visible: row.showsDivider
        width: parent.width
    }

    RowLayout {
        id: layout

        width: row.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.rowSpacing

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: AccountValuesMetrics.cardTextSpacing

            Text {
                text: row.dateText
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
            }

            Text {
                visible: row.sourceLabel !== ""
                text: row.sourceLabel
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }
        }

        Column {
            Layout.alignment: Qt.AlignTop
            spacing: AccountValuesMetrics.cardTextSpacing

            Text {
                anchors.right: parent.right
                text: row.amountText
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
            }

            Text {
                objectName: "value-change"
                anchors.right: parent.right
                text: row.changeText
                textFormat: Text.PlainText
                color: row.changeTone === AccountTone.Positive ? Theme.positive : Theme.textSecondary
                font: Theme.textFont(Theme.Caption, Font.Medium, true)
            }
        }
    }

    ScreenAnchor {
        id: anchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    // The context menu, in the app's dropdown panel under the row.
    TapHandler {
        objectName: "value-context"
        acceptedButtons: Qt.RightButton
        enabled: row.canDelete
        onTapped: DropdownPresenter.present(menu, anchor, true, DropdownAlignment.Trailing, 0, 0,
                                            AccountValuesMetrics.menuGap, AccountValuesMetrics.menuPadding,
                                            AccountValuesMetrics.menuRadius, false)
    }

    Component {
        id: menu

        MenuItemRow {
            text: qsTr("Delete value")
            icon: "trash"
            isDestructive: true
            onAction: row.deleteRequested(row.valueId)
        }
    }
}
