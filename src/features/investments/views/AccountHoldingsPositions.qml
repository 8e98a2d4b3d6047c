pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// An account's positions: the header with the count and the sort, the rows in that order, the
// balance no listed position covers, and the button for the smaller holdings or fewer again.
Column {
    id: root

    required property AccountHoldingsModel model

    objectName: "accountDetail.holdings.positions"
    spacing: InvestmentsMetrics.holdingsPositionsSpacing

    Item {
        width: root.width
        height: Math.max(title.implicitHeight, sort.implicitHeight)

        AccountHoldingsLabel {
            id: title

            anchors.verticalCenter: parent.verticalCenter
            text: root.model.section.values.positionsTitle
        }

        AccountHoldingsSortMenu {
            id: sort

            visible: root.model.section.values.showsSort
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            model: root.model
        }
    }

    Column {
        width: root.width

        Repeater {
            model: root.model.positions

            InvestmentPositionRow {
                width: root.width
                onActivated: key => root.model.openPosition(key)
            }
        }

        Item {
            objectName: "accountDetail.holdings.unpriced"
            visible: root.model.section.values.showsUnpriced
            width: root.width
            height: visible ? unpriced.implicitHeight : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Other / unpriced")

            Rectangle {
                visible: root.model.section.values.unpricedHairline
                width: parent.width
                height: Kit.hairlineWidth
                color: Theme.page.hairline
            }

            Row {
                id: unpriced

                width: parent.width
                topPadding: InvestmentsMetrics.unpricedPaddingV
                bottomPadding: InvestmentsMetrics.unpricedPaddingV

                Column {
                    width: parent.width - amounts.width
                    spacing: InvestmentsMetrics.positionTextSpacing

                    Text {
                        text: qsTr("Other / unpriced")
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
                    }

                    Text {
                        width: parent.width
                        text: qsTr("Balance not covered by listed positions")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
                    }
                }

                Column {
                    id: amounts

                    spacing: InvestmentsMetrics.positionTextSpacing

                    Text {
                        anchors.right: parent.right
                        text: root.model.section.values.unpricedValueText
                        textFormat: Text.PlainText
                        color: Theme.page.ink
                        font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale,
                                                     Font.DemiBold, true)
                    }

                    Text {
                        anchors.right: parent.right
                        text: root.model.section.values.unpricedShareText
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale,
                                                     Font.Normal, true)
                    }
                }
            }
        }
    }

    Item {
        id: more

        objectName: "accountDetail.holdings.more"
        visible: root.model.section.values.moreTitle.length > 0
        width: root.width
        height: visible ? InvestmentsMetrics.moreMinHeight : 0
        Accessible.role: Accessible.Button
        Accessible.name: root.model.section.values.moreTitle
        Accessible.onPressAction: root.model.showMore()

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.section.values.moreTitle
            textFormat: Text.PlainText
            color: Theme.accentText
            font: Theme.manrope(InvestmentsMetrics.moreTitleSize, Font.Bold)
        }

        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.section.values.moreValueText
            textFormat: Text.PlainText
            color: Theme.page.secondaryText
            font: Theme.displayFontSized(Theme.Subheadline, InvestmentsMetrics.moreTitleSize / InvestmentsMetrics.displayDrawnScale,
                                         Font.Medium, true)
        }

        TapHandler {
            onTapped: root.model.showMore()
        }
    }
}
