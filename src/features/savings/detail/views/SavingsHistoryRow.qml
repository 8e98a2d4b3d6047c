pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// One contribution of the goal's history: the day, its kind, the signed amount and the note; a
// right click offers Delete while the household may be edited.
Item {
    id: row

    required property string contributionId
    required property string dayText
    required property string kindText
    required property bool isManual
    required property string amountText
    required property bool isPositive
    required property string spokenAmount
    required property string note
    required property bool showsDivider
    property bool canDelete: true

    signal deleteChosen(contributionId: string)

    objectName: "savings-history-row"
    implicitHeight: column.implicitHeight + 2 * SavingsMetrics.historyRowPaddingV

    Column {
        id: column

        y: SavingsMetrics.historyRowPaddingV
        width: row.width
        spacing: SavingsMetrics.historyRowGap

        Item {
            width: column.width
            height: Math.max(day.height, kind.height)

            Row {
                spacing: SavingsMetrics.formGroupGap

                Text {
                    id: day

                    anchors.verticalCenter: parent.verticalCenter
                    text: row.dayText
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                }

                PremiumPill {
                    id: kind

                    anchors.verticalCenter: parent.verticalCenter
                    text: row.kindText
                    tint: row.isManual ? Theme.accent : Theme.textSecondary
                }
            }

            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.amountText
                textFormat: Text.PlainText
                color: row.isPositive ? Theme.positive : Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                Accessible.name: row.spokenAmount
            }
        }

        Text {
            visible: row.note !== ""
            width: column.width
            text: row.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption, Font.Normal)
        }
    }

    Rectangle {
        visible: row.showsDivider
        anchors.bottom: parent.bottom
        width: row.width
        height: Kit.hairlineWidth / 3
        color: Theme.hairline
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: row.canDelete
        onTapped: menu.toggle()
    }

    WebMenu {
        id: menu

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 1
        height: 1
        content: Component {
            Column {
                width: SavingsMetrics.detailMenuWidth

                MenuItemRow {
                    width: parent.width
                    text: qsTr("Delete")
                    icon: "trash"
                    isDestructive: true
                    onAction: row.deleteChosen(row.contributionId)
                }
            }
        }
    }
}
