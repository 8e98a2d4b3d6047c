pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The page's first card: the total, its changes over the range and since the last value, how
// fresh it is, the value-history chart of the range and the range toggle.
HeroCard {
    id: hero

    required property InvestmentsPageModel model
    readonly property var values: hero.model.hero.values

    objectName: "investments.summary"

    function toneColor(tone: int): color {
        if (tone === InvestmentsPageModel.Positive)
            return Theme.page.positive;
        if (tone === InvestmentsPageModel.Negative)
            return Theme.page.negativeText;
        return Theme.page.ink;
    }

    Column {
        id: stack

        width: parent.width
        spacing: InvestmentsMetrics.heroStackSpacing

        Text {
            text: qsTr("TOTAL INVESTMENTS")
            textFormat: Text.PlainText
            color: Theme.page.secondaryText
            font: Theme.tracked(Theme.manrope(InvestmentsMetrics.heroEyebrowSize, Font.Black), InvestmentsMetrics.heroEyebrowTracking)
        }

        Text {
            objectName: "investments.total"
            width: stack.width
            text: hero.values.totalText
            textFormat: Text.PlainText
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.6
            color: Theme.page.ink
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                InvestmentsMetrics.heroTotalSize / InvestmentsMetrics.displayDrawnScale, Font.DemiBold, true),
                InvestmentsMetrics.heroTotalTracking)
        }

        Flow {
            visible: hero.values.hasRangeChange || hero.values.hasLatestChange
            width: stack.width
            spacing: InvestmentsMetrics.changeSpacing

            Repeater {
                model: [
                    { shown: hero.values.hasRangeChange, text: hero.values.rangeChangeText,
                      tone: hero.values.rangeChangeTone, caption: hero.values.rangeCaption },
                    { shown: hero.values.hasLatestChange, text: hero.values.latestChangeText,
                      tone: hero.values.latestChangeTone, caption: hero.values.latestCaption }
                ]

                Row {
                    id: change

                    required property var modelData

                    visible: change.modelData.shown
                    spacing: InvestmentsMetrics.changeRowSpacing

                    Text {
                        text: change.modelData.text
                        textFormat: Text.PlainText
                        color: hero.toneColor(change.modelData.tone)
                        font: Theme.displayFontSized(Theme.Title2,
                            InvestmentsMetrics.changeAmountSize / InvestmentsMetrics.displayDrawnScale, Font.Black, true)
                    }

                    Text {
                        anchors.baseline: parent.children[0].baseline
                        text: change.modelData.caption
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.changeCaptionSize, Font.Normal)
                    }
                }
            }
        }

        Column {
            width: stack.width
            spacing: InvestmentsMetrics.statusSpacing

            Text {
                width: parent.width
                text: hero.values.statusLine
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.statusSize, Font.Normal)
            }

            Text {
                visible: text.length > 0
                width: parent.width
                text: hero.values.estimateLine
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.statusSize, Font.Medium)
            }

            Row {
                visible: hero.values.flatWarning.length > 0
                spacing: InvestmentsMetrics.changeRowSpacing

                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "triangle-alert"
                    size: InvestmentsMetrics.statusSize
                    tint: Theme.desktop.warning
                }

                Text {
                    text: hero.values.flatWarning
                    textFormat: Text.PlainText
                    color: Theme.desktop.warning
                    font: Theme.manrope(InvestmentsMetrics.statusSize, Font.Bold)
                }
            }
        }

        Item {
            width: stack.width
            height: InvestmentsMetrics.historyTopPadding
        }

        Rectangle {
            id: historyPlaceholder

            visible: hero.values.historyState === InvestmentsPageModel.HistoryLoading
            width: stack.width
            height: InvestmentsMetrics.historyHeight
            radius: InvestmentsMetrics.historyRadius
            color: Theme.page.placeholder

            PagePulse {
                target: historyPlaceholder
                low: 0.5
                duration: 1
            }
        }

        Column {
            visible: hero.values.historyState === InvestmentsPageModel.HistoryEmpty
            width: stack.width
            height: InvestmentsMetrics.historyHeight
            spacing: InvestmentsMetrics.historyNoteSpacing
            topPadding: (height - implicitHeight) / 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: hero.values.emptyHistoryTitle
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.historyTitleSize, Font.DemiBold)
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("History builds as your bank reports balances or you record values.")
                textFormat: Text.PlainText
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.historyNoteSize, Font.Normal)
            }
        }

        InvestmentsValueChart {
            visible: hero.values.historyState === InvestmentsPageModel.HistoryChart
            width: stack.width
            height: InvestmentsMetrics.historyHeight
            chart: hero.model.chart
        }

        Text {
            visible: hero.values.historyState === InvestmentsPageModel.HistoryChart && text.length > 0
            width: stack.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: hero.values.singlePointNote
            textFormat: Text.PlainText
            color: Theme.page.tertiaryText
            font: Theme.manrope(InvestmentsMetrics.singlePointSize, Font.Normal)
        }

        SegmentedToggle {
            objectName: "investments.range"
            width: stack.width
            bare: true
            options: hero.model.rangeOptions
            selection: hero.model.rangeKey
            onSelected: value => hero.model.chooseRange(value)
        }
    }
}
