pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One choice of an open list: its icon (kinds only), its label and a check mark when chosen.
T.AbstractButton {
    id: row

    required property string value
    required property string label
    required property string symbol
    required property bool isChosen

    hoverEnabled: true
    implicitHeight: Math.max(RecurringFormMetrics.optionMinHeight, content.implicitHeight)
    Accessible.role: Accessible.Button
    Accessible.name: row.label
    Accessible.checkable: true
    Accessible.checked: row.isChosen

    // Children, not the content item: the content item is deferred, and ids inside it are not.
    Item {
        anchors.fill: parent

        Row {
            id: content

            x: RecurringFormMetrics.optionPaddingH
            width: row.width - 2 * RecurringFormMetrics.optionPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.rowSpacing

            Item {
                visible: row.symbol.length > 0
                width: RecurringFormMetrics.fieldIconWidth
                height: label.height

                KitSymbol {
                    anchors.centerIn: parent
                    name: row.symbol.length > 0 ? row.symbol : "repeat"
                    size: Theme.textFont(Theme.Subheadline).pixelSize
                    tint: row.isChosen ? Theme.accent : Theme.textSecondary
                }
            }

            Text {
                id: label

                width: content.width - check.width - content.spacing
                       - (row.symbol.length > 0 ? RecurringFormMetrics.fieldIconWidth + content.spacing : 0)
                text: row.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.isChosen ? Theme.accent : Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, row.isChosen ? Font.DemiBold : Font.Normal)
            }

            KitSymbol {
                id: check

                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: Theme.textFont(Theme.Caption).pixelSize
                tint: Theme.accent
                stroke: 2
                opacity: row.isChosen ? 1 : 0
            }
        }
    }
}
