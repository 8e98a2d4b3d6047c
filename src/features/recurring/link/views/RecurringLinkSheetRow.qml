pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One series the link sheet offers: the link tile, its name over its cadence and amount, and a
// chevron, or a spinner while the merge goes to it.
T.AbstractButton {
    id: row

    required property string seriesId
    required property string name
    required property string detail
    required property bool isLinking
    required property bool isFirst

    hoverEnabled: true
    implicitHeight: content.implicitHeight + 2 * RecurringLinkMetrics.sheetRowPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2").arg(row.name).arg(row.detail)

    // Children, not the content item: the content item is deferred, and ids inside it are not.
    Item {
        anchors.fill: parent

        Rectangle {
            visible: !row.isFirst
            width: parent.width
            height: Kit.hairlineWidth
            color: Theme.hairline
            opacity: RecurringLinkMetrics.sheetDividerOpacity
        }

        Item {
            id: content

            x: RecurringLinkMetrics.sheetRowPaddingH
            width: parent.width - 2 * RecurringLinkMetrics.sheetRowPaddingH
            implicitHeight: Math.max(tile.height, texts.implicitHeight)
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                id: tile

                anchors.verticalCenter: parent.verticalCenter
                width: RecurringLinkMetrics.sheetTileSize
                height: RecurringLinkMetrics.sheetTileSize
                radius: width / 2
                color: Theme.highlightFill

                KitSymbol {
                    anchors.centerIn: parent
                    name: "link"
                    size: RecurringLinkMetrics.sheetTileSymbolSize
                    tint: Theme.accent
                    stroke: 2
                }
            }

            Column {
                id: texts

                anchors.left: tile.right
                anchors.leftMargin: RecurringLinkMetrics.sheetRowSpacing
                anchors.right: trailing.left
                anchors.rightMargin: RecurringLinkMetrics.sheetRowSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: RecurringLinkMetrics.sheetTextSpacing

                Text {
                    width: parent.width
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                }

                Text {
                    width: parent.width
                    text: row.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }

            Item {
                id: trailing

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Kit.spinnerSmall
                height: Kit.spinnerSmall

                KitSpinner {
                    objectName: "recurring-link-sheet-spinner"
                    anchors.centerIn: parent
                    visible: row.isLinking
                }

                KitSymbol {
                    anchors.centerIn: parent
                    visible: !row.isLinking
                    name: "chevron-right"
                    size: Theme.textFont(Theme.Caption).pixelSize
                    tint: Theme.textSecondary
                    stroke: 2
                }
            }
        }
    }
}
