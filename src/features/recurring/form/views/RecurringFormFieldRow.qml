pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// A choice field of the pattern card: its icon, its label over the chosen value, and a chevron
// that turns while its list is open. The whole row opens and closes the list.
T.AbstractButton {
    id: row

    required property string symbol
    required property string label
    required property string value
    required property bool isExpanded

    hoverEnabled: true
    implicitHeight: content.implicitHeight + 2 * RecurringFormMetrics.fieldRowPadding
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1: %2").arg(row.label).arg(row.value)

    // Children, not the content item: the content item is deferred, and ids inside it are not.
    Item {
        anchors.fill: parent

        Row {
            id: content

            x: RecurringFormMetrics.fieldRowPadding
            width: row.width - 2 * RecurringFormMetrics.fieldRowPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.rowSpacing

            Item {
                width: RecurringFormMetrics.fieldIconWidth
                height: texts.height

                KitSymbol {
                    anchors.centerIn: parent
                    name: row.symbol
                    size: Theme.textFont(Theme.Subheadline).pixelSize
                    tint: Theme.accent
                    stroke: 2
                }
            }

            Column {
                id: texts

                width: content.width - RecurringFormMetrics.fieldIconWidth - chevron.width - 2 * content.spacing
                spacing: RecurringFormMetrics.fieldTextSpacing

                PremiumSectionLabel {
                    text: row.label
                }

                Text {
                    width: parent.width
                    text: row.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                }
            }

            KitSymbol {
                id: chevron

                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: Theme.textFont(Theme.Caption).pixelSize
                tint: Theme.textSecondary
                stroke: 2
                rotation: row.isExpanded ? 180 : 0
            }
        }
    }
}
