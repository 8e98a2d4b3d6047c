pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// One recorded value in the panel's list: its date with its tags, the change from the value
// before, the amount and, when the model gives it one, the delete button.
Item {
    id: row

    required property string valueId
    required property string dateText
    required property string amountText
    required property string changeText
    required property int changeTone
    required property var tags
    required property bool showsDelete
    required property bool deleteEnabled
    required property string deleteTooltip
    required property string deleteLabel
    required property bool showsDivider
    required property string accessibleName

    signal deleteRequested(string valueId)

    implicitHeight: layout.implicitHeight + 2 * AccountValuesMetrics.rowPaddingV
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName

    PanelHairline {
        visible: row.showsDivider
        width: parent.width
        color: AccountsPalette.hairline
    }

    RowLayout {
        id: layout

        x: AccountValuesMetrics.rowPaddingH
        width: row.width - 2 * AccountValuesMetrics.rowPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.rowSpacing

        Column {
            Layout.fillWidth: true

            // A layout centres its items itself: a tag's anchor to its parent broke while the
            // tag was taken away (the "Current" tag moves when a value is deleted).
            RowLayout {
                spacing: AccountValuesMetrics.dateLineSpacing

                Text {
                    text: row.dateText
                    textFormat: Text.PlainText
                    color: AccountsPalette.ink
                    font: Theme.manrope(AccountValuesMetrics.dateSize, Font.Medium)
                }

                Repeater {
                    model: row.tags

                    AccountValueTag {
                        required property var modelData

                        text: modelData.text
                        icon: modelData.icon
                        fill: modelData.isCurrent ? AccountValuesMetrics.mintTint : AccountsPalette.surface
                        ink: modelData.isCurrent ? AccountsPalette.accentText : AccountsPalette.inkSecondary
                    }
                }
            }

            Text {
                objectName: "value-change"
                width: parent.width
                text: row.changeText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AccountsPalette.tone(row.changeTone)
                font: Theme.manrope(AccountValuesMetrics.changeSize, Font.Normal)
            }
        }

        Text {
            text: row.amountText
            textFormat: Text.PlainText
            color: AccountsPalette.ink
            font: Theme.manrope(AccountValuesMetrics.amountSize, Font.DemiBold)
        }

        AccountValueDeleteButton {
            objectName: "value-delete"
            visible: row.showsDelete
            isEnabled: row.deleteEnabled
            tooltip: row.deleteTooltip
            label: row.deleteLabel
            onClicked: row.deleteRequested(row.valueId)
        }
    }
}
