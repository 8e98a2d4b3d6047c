pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The account panel's identity and value: institution disc, name with a private badge and
// subtitle; the value, its latest change and where it comes from, and the estimate.
Column {
    id: root

    required property InvestmentAccountPanelSection section

    spacing: InvestmentsMetrics.holdingsConsentSpacing

    Row {
        width: root.width
        spacing: InvestmentsMetrics.legendRowSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: InvestmentsMetrics.monogramSize
            height: width
            radius: width / 2
            color: "white"
            border.width: Kit.hairlineWidth
            border.color: Theme.page.hairline

            KitSymbol {
                anchors.centerIn: parent
                name: "landmark"
                size: InvestmentsMetrics.monogramSize * InvestmentsMetrics.discSymbolScale
                tint: Theme.desktop.muted
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - InvestmentsMetrics.monogramSize - InvestmentsMetrics.legendRowSpacing
            spacing: InvestmentsMetrics.positionTextSpacing

            Row {
                spacing: InvestmentsMetrics.holdingsNoteSpacing

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.section.values.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.page.ink
                    font: Theme.manrope(InvestmentsMetrics.sheetTitleSize, Font.Bold)
                }

                Rectangle {
                    objectName: "investment-account-panel-private"
                    visible: root.section.values.isPrivate
                    anchors.verticalCenter: parent.verticalCenter
                    width: badge.implicitWidth + 2 * InvestmentsMetrics.badgePaddingH
                    height: badge.implicitHeight + 2 * InvestmentsMetrics.badgePaddingV
                    radius: height / 2
                    color: Theme.desktop.cardFill

                    Row {
                        id: badge

                        anchors.centerIn: parent
                        spacing: InvestmentsMetrics.sortMenuSpacing

                        KitSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "lock"
                            size: InvestmentsMetrics.badgeSize
                            tint: Theme.page.secondaryText
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Private")
                            textFormat: Text.PlainText
                            color: Theme.page.secondaryText
                            font: Theme.manrope(InvestmentsMetrics.badgeSize, Font.DemiBold)
                        }
                    }
                }
            }

            Text {
                width: parent.width
                text: root.section.values.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Normal)
            }
        }
    }

    Column {
        width: root.width

        Text {
            objectName: "investment-account-panel-value"
            width: parent.width
            text: root.section.values.valueText
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: InvestmentsMetrics.panelValueSize * 0.6
            color: Theme.page.ink
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.panelValueSize / InvestmentsMetrics.displayDrawnScale,
                                                       Font.Bold, true), InvestmentsMetrics.panelValueTracking)
        }

        Flow {
            width: parent.width
            topPadding: InvestmentsMetrics.panelValueLineTop
            spacing: InvestmentsMetrics.panelValueLineSpacing

            Text {
                visible: root.section.values.changeText.length > 0
                text: root.section.values.changeText
                textFormat: Text.PlainText
                color: root.section.values.changeTone === InvestmentsPanelModel.Positive ? Theme.page.positive
                     : root.section.values.changeTone === InvestmentsPanelModel.Negative ? Theme.page.negativeText : Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.sheetSubtitleSize / InvestmentsMetrics.displayDrawnScale, Font.Bold, true)
            }

            Text {
                visible: root.section.values.changeText.length > 0
                text: root.section.values.changeSince
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Normal)
            }

            Text {
                visible: root.section.values.changeText.length > 0
                text: "·"
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Normal)
            }

            Text {
                text: root.section.values.valueSource
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Normal)
            }
        }

        Text {
            visible: text.length > 0
            width: parent.width
            topPadding: InvestmentsMetrics.sortMenuSpacing
            text: root.section.values.estimateLine
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.ink
            font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.DemiBold)
        }
    }
}
