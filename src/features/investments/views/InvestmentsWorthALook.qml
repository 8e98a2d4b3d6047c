pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// "Worth a look": the overview's checks and the month's events, one row each with its symbol,
// message and actions (refresh the banks' prices, review a position, mark an event seen), or one
// row saying nothing is unusual; two columns on a wide page without a panel.
Column {
    id: root

    required property InvestmentsPageModel model

    objectName: "investments.worthALook"

    DesktopListSectionHeader {
        width: root.width
        title: root.model.worth.values.title
    }

    Grid {
        id: grid

        width: root.width
        columns: root.model.worth.values.twoColumns ? 2 : 1
        columnSpacing: InvestmentsMetrics.columnGap

        Repeater {
            model: root.model.worthRows

            Item {
                id: row

                required property string key
                required property string icon
                required property int tone
                required property bool filled
                required property string title
                required property string message
                required property string trailing
                required property bool offersRefresh
                required property string reviewKey
                required property string eventKey
                required property bool isSeen
                required property bool opensTransaction
                required property bool isOpening
                required property string openLabel
                required property string markSeenLabel
                required property bool showsDivider
                required property bool showsTopLine
                required property string itemName

                readonly property color tint: row.tone === InvestmentsPageModel.WorthWarning ? Theme.desktop.warning
                                            : row.tone === InvestmentsPageModel.WorthPositive ? Theme.desktop.positive : Theme.desktop.accent

                objectName: row.itemName
                width: grid.columns === 2 ? (root.width - InvestmentsMetrics.columnGap) / 2 : root.width
                implicitHeight: Math.max(InvestmentsMetrics.rowMinHeight, line.implicitHeight + 2 * PageMetrics.rowPaddingV)
                opacity: row.isSeen ? InvestmentsMetrics.switchingOpacity : 1

                Rectangle {
                    visible: row.showsTopLine
                    width: row.width
                    height: Kit.hairlineWidth
                    color: Theme.page.hairline
                }

                Row {
                    id: line

                    y: PageMetrics.rowPaddingV
                    width: row.width
                    spacing: InvestmentsMetrics.rowInnerSpacing

                    RowIcon {
                        symbol: row.icon
                        tint: row.tint
                        fill: row.filled ? Qt.rgba(row.tint.r, row.tint.g, row.tint.b, InvestmentsMetrics.monogramFillOpacity) : row.tint
                    }

                    Column {
                        width: line.width - x
                        spacing: InvestmentsMetrics.statCellSpacing

                        Item {
                            width: parent.width
                            height: Math.max(titleText.implicitHeight, trailingItem.implicitHeight)

                            Text {
                                id: titleText

                                width: parent.width - trailingItem.implicitWidth - InvestmentsMetrics.rowInnerSpacing
                                text: row.title
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: Theme.page.ink
                                font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
                            }

                            Item {
                                id: trailingItem

                                anchors.right: parent.right
                                implicitWidth: row.eventKey.length > 0 ? seen.implicitWidth : difference.implicitWidth
                                implicitHeight: row.eventKey.length > 0 ? seen.implicitHeight : difference.implicitHeight

                                Text {
                                    id: difference

                                    visible: row.eventKey.length === 0 && text.length > 0
                                    anchors.right: parent.right
                                    text: row.trailing
                                    textFormat: Text.PlainText
                                    color: Theme.desktop.warning
                                    font: Theme.manrope(InvestmentsMetrics.toggleTitleSize, Font.Bold)
                                }

                                Item {
                                    id: seen

                                    visible: row.eventKey.length > 0
                                    anchors.right: parent.right
                                    implicitWidth: row.isSeen ? seenLabel.implicitWidth : markSeen.implicitWidth
                                    implicitHeight: Math.max(seenLabel.implicitHeight, markSeen.implicitHeight)

                                    Row {
                                        id: seenLabel

                                        visible: row.isSeen
                                        anchors.right: parent.right
                                        spacing: InvestmentsMetrics.sortMenuSpacing

                                        KitSymbol {
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "check"
                                            size: InvestmentsMetrics.holdingsCaptionSize
                                            tint: Theme.page.secondaryText
                                        }

                                        Text {
                                            text: qsTr("Seen")
                                            textFormat: Text.PlainText
                                            color: Theme.page.secondaryText
                                            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
                                        }
                                    }

                                    TextAction {
                                        id: markSeen

                                        objectName: "investments.worth.seen"
                                        visible: !row.isSeen
                                        enabled: root.model.worth.values.canEdit
                                        anchors.right: parent.right
                                        text: qsTr("Seen")
                                        weight: Font.Black
                                        Accessible.name: row.markSeenLabel
                                        onClicked: root.model.markEventSeen(row.eventKey)
                                    }
                                }
                            }
                        }

                        Text {
                            width: parent.width
                            topPadding: InvestmentsMetrics.statCellSpacing
                            text: row.message
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: Theme.page.secondaryText
                            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
                        }

                        TextAction {
                            objectName: "investments.refreshPrices"
                            visible: row.offersRefresh
                            enabled: root.model.worth.values.canEdit && !root.model.worth.values.refreshBusy
                            text: root.model.worth.values.refreshTitle
                            isBusy: root.model.worth.values.refreshBusy
                            weight: Font.Black
                            onClicked: root.model.refreshPrices(row.key)
                        }

                        Text {
                            objectName: "investments.refreshMessage"
                            visible: row.offersRefresh && text.length > 0
                            width: parent.width
                            text: root.model.worth.values.refreshMessage
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: root.model.worth.values.refreshFailed ? Theme.page.negativeText : Theme.page.ink
                            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Medium)
                        }

                        TextAction {
                            objectName: "investments.worth.openTransaction"
                            visible: row.opensTransaction
                            text: qsTr("Open transaction")
                            isBusy: row.isOpening
                            weight: Font.Black
                            Accessible.name: row.openLabel
                            onClicked: root.model.openTransaction(row.eventKey)
                        }

                        TextAction {
                            objectName: "investments.reviewPosition"
                            visible: row.reviewKey.length > 0
                            text: qsTr("Review position")
                            weight: Font.Black
                            onClicked: root.model.reviewPosition(row.reviewKey)
                        }
                    }
                }

                Rectangle {
                    visible: row.showsDivider
                    anchors.bottom: parent.bottom
                    width: row.width
                    height: Kit.hairlineWidth
                    color: Theme.page.hairline
                }
            }
        }
    }
}
