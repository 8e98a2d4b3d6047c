pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// One security across the household's accounts in the page's side panel: its monogram and names,
// value and gain, six figure rows, the accounts that hold it (each opening its account), and what
// the gain compares. While the overview loads a spinner; without the security "no longer
// available".
Rectangle {
    id: panel

    required property InvestmentsPanelModel model

    signal closeClicked()
    // The header's back button of a holding stacked over its account.
    signal backClicked()

    objectName: "holding-detail-panel"
    color: Theme.panelBackground

    InvestmentsPanelHeader {
        id: header

        width: panel.width
        title: panel.model.section.values.headerTitle
        subtitle: panel.model.section.values.headerSubtitle
        backLabel: panel.model.section.values.backLabel
        onBack: panel.backClicked()
        onClosePanel: panel.closeClicked()
    }

    Item {
        objectName: "investments.panel.loading"
        visible: panel.model.section.values.content === InvestmentsPanelModel.Loading
        anchors.top: header.bottom
        anchors.topMargin: InvestmentsMetrics.panelMessageTop
        width: panel.width
        height: spinner.height

        KitSpinner {
            id: spinner

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Text {
        objectName: "investments.panel.missing"
        visible: panel.model.section.values.content === InvestmentsPanelModel.Missing
        anchors.top: header.bottom
        anchors.topMargin: InvestmentsMetrics.panelMessageTop
        width: panel.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("This is no longer available.")
        textFormat: Text.PlainText
        color: Theme.page.secondaryText
        font: Theme.manrope(InvestmentsMetrics.statusMessageSize, Font.Normal)
    }

    Flickable {
        id: scroller

        visible: panel.model.section.values.content === InvestmentsPanelModel.Holding || panel.model.account.values.isStacked
        anchors.top: header.bottom
        anchors.bottom: panel.bottom
        width: panel.width
        contentWidth: width
        contentHeight: stack.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: stack

            x: InvestmentsMetrics.panelPaddingH
            width: scroller.width - 2 * InvestmentsMetrics.panelPaddingH
            topPadding: InvestmentsMetrics.panelPaddingTop
            bottomPadding: InvestmentsMetrics.sheetPaddingBottom

            Row {
                width: stack.width
                spacing: InvestmentsMetrics.rowInnerSpacing

                InvestmentSecurityMonogram {
                    anchors.verticalCenter: parent.verticalCenter
                    letter: panel.model.section.values.monogram
                    assetClass: panel.model.section.values.assetClass
                    size: InvestmentsMetrics.sheetMonogramSize
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: stack.width - InvestmentsMetrics.sheetMonogramSize - InvestmentsMetrics.rowInnerSpacing
                    spacing: InvestmentsMetrics.positionTextSpacing

                    Text {
                        width: parent.width
                        text: panel.model.section.values.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.ink
                        font: Theme.manrope(InvestmentsMetrics.sheetTitleSize, Font.Bold)
                    }

                    Text {
                        objectName: "investments.panel.expired"
                        visible: text.length > 0
                        width: parent.width
                        text: panel.model.section.values.expiredLine
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.warning
                        font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Bold)
                    }

                    Text {
                        visible: text.length > 0
                        width: parent.width
                        text: panel.model.section.values.secondaryName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Medium)
                    }
                }
            }

            Flow {
                width: stack.width
                topPadding: InvestmentsMetrics.holdingsConsentSpacing
                spacing: InvestmentsMetrics.holdingsConsentSpacing

                Text {
                    objectName: "investments.panel.value"
                    text: panel.model.section.values.valueText
                    textFormat: Text.PlainText
                    color: Theme.page.ink
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.panelValueSize / InvestmentsMetrics.displayDrawnScale,
                                                               Font.Bold, true), InvestmentsMetrics.panelValueTracking)
                }

                Row {
                    objectName: "investments.panel.gain"
                    visible: panel.model.section.values.showsGain
                    topPadding: InvestmentsMetrics.panelGainTop
                    spacing: InvestmentsMetrics.sortMenuSpacing

                    KitSymbol {
                        visible: panel.model.section.values.gainArrow.length > 0
                        anchors.verticalCenter: gainText.verticalCenter
                        name: panel.model.section.values.gainArrow.length > 0 ? panel.model.section.values.gainArrow : "arrow-up-right"
                        size: InvestmentsMetrics.sheetChipSymbol
                        stroke: 2
                        tint: gainText.color
                    }

                    Text {
                        id: gainText

                        text: panel.model.section.values.gainText
                        textFormat: Text.PlainText
                        color: panel.model.section.values.gainTone === InvestmentsPanelModel.Positive ? Theme.page.positive
                             : panel.model.section.values.gainTone === InvestmentsPanelModel.Negative ? Theme.page.negativeText
                             : Theme.page.secondaryText
                        font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.sheetChipSize / InvestmentsMetrics.displayDrawnScale,
                                                     Font.DemiBold, true)
                    }
                }
            }

            DesktopListSectionHeader {
                width: stack.width
                title: qsTr("Details")
                topPadding: InvestmentsMetrics.panelSectionTop
            }

            Repeater {
                model: panel.model.figures

                InvestmentsFigureRow {
                    width: stack.width
                }
            }

            DesktopListSectionHeader {
                visible: panel.model.section.values.heldInHeading.length > 0
                width: stack.width
                title: panel.model.section.values.heldInHeading
                topPadding: InvestmentsMetrics.panelSectionTop
            }

            Repeater {
                model: panel.model.placements

                InvestmentsPlacementRow {
                    width: stack.width
                    onOpened: key => panel.model.openAccount(key)
                }
            }

            Text {
                width: stack.width
                topPadding: InvestmentsMetrics.holdingsCardInset
                text: qsTr("Gain/loss compares today's value with the cost basis your institution reports. It isn't a daily market move.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sheetFootnoteSize, Font.Normal)
            }
        }
    }
}
