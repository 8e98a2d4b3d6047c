pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Insights

// The insights pages' shared views with sample values (and the insights' own palette and change
// chip), for looking at both schemes:
// render --qml tests/ui/page/samples/PageInsightsSample.qml --size 960x640 --theme dark --out insights.png
Rectangle {
    id: sample

    color: Theme.page.surface

    Row {
        x: 32
        y: 24
        spacing: 40

        Column {
            width: 440
            spacing: 20

            Item {
                width: parent.width
                height: heroBlocks.implicitHeight + 48

                PageHeroSurface {
                    anchors.fill: parent
                }

                Column {
                    id: heroBlocks

                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 14

                    PageSkeletonBlock { placeholder: true; width: 176; blockHeight: 40; blockRadius: 12 }
                    PageSkeletonBlock { placeholder: true; width: 288; blockHeight: 16 }
                    PageSkeletonBlock { placeholder: true; blockHeight: 10; blockRadius: 5 }
                    Row {
                        spacing: 16

                        PageSkeletonBlock { placeholder: true; width: 96; blockHeight: 20 }
                        PageSkeletonBlock { placeholder: true; width: 128; blockOpacity: 0.7 }
                    }
                    // The grey block of the other pages, for comparison.
                    PageSkeletonBlock { width: 128 }
                }
            }

            MonthLoadingNote { monthName: "March"; loading: true }
            MonthLoadingNote { monthName: "March"; loading: false }
            HistoryPendingNote {}

            Column {
                spacing: 6

                PageTweenedMoney {
                    value: 4218.55
                    font: Theme.displayFontSized(Theme.Title2, 40 / PageMetrics.displayDrawnScale)
                    color: Theme.page.ink
                }
                PageTweenedMoney {
                    value: 812.4
                    moneyStyle: PageMoneyStyle.ApproximateWhole
                    font: Theme.manrope(15, Font.DemiBold)
                    color: Theme.page.ink
                }
                PageTweenedMoney {
                    value: -1234.5
                    moneyStyle: PageMoneyStyle.Whole
                    font: Theme.manrope(15, Font.DemiBold)
                    color: Theme.page.negativeText
                }
                PageTweenedMoney {
                    value: 200
                    moneyStyle: PageMoneyStyle.SignedFull
                    font: Theme.manrope(15, Font.DemiBold)
                    color: Theme.page.positive
                }
            }
        }

        Column {
            width: 400
            spacing: 12

            // Paired bars with rounded value ends over a dashed grid from zero.
            ChartCanvas {
                id: chart

                width: 400
                height: 200
                xMin: -0.5
                xMax: 3.5
                yMax: 150
                insetLeft: 8
                insetRight: 8

                RuleMark {
                    value: 0
                    color: AnalyticsPalette.chartGrid
                    lineWidth: 1
                    dashes: [3, 3]
                }
                RuleMark {
                    value: 50
                    color: AnalyticsPalette.chartGrid
                    lineWidth: 1
                    dashes: [3, 3]
                }
                RuleMark {
                    value: 100
                    color: AnalyticsPalette.chartGrid
                    lineWidth: 1
                    dashes: [3, 3]
                }
                RuleMark {
                    value: 150
                    color: AnalyticsPalette.chartGrid
                    lineWidth: 1
                    dashes: [3, 3]
                }
                BarMark {
                    points: [Qt.point(0, 100), Qt.point(1, 100), Qt.point(2, 0), Qt.point(3, 120)]
                    color: AnalyticsPalette.inkFaint
                    barWidth: 22
                    bandOffset: -11
                    cornerRadius: 5
                }
                BarMark {
                    points: [Qt.point(0, 80), Qt.point(1, 130), Qt.point(2, 40), Qt.point(3, 3)]
                    color: AnalyticsPalette.accent
                    barWidth: 22
                    bandOffset: 11
                    cornerRadius: 5
                }
            }

            Row {
                spacing: 16

                AnalyticsLegendKey { color: AnalyticsPalette.inkFaint; label: "Budget" }
                AnalyticsLegendKey { color: AnalyticsPalette.positive; label: "Under budget" }
                AnalyticsLegendKey { color: AnalyticsPalette.negative; label: "Over budget" }
                AnalyticsLegendKey { color: AnalyticsPalette.accent; label: "No budget" }
            }

            AnalyticsHeroLabel { text: "Spent in March" }

            Column {
                width: parent.width

                AnalyticsNoteRow {
                    width: parent.width
                    tone: PageTone.Negative
                    title: "Dining is over budget"
                    note: "$412.80 of $350.00 with 9 days left in March, a note long enough to wrap onto a second line"
                    showsDivider: true
                }
                AnalyticsNoteRow {
                    width: parent.width
                    tone: PageTone.Warning
                    title: "Groceries at 90%"
                    showsDivider: true
                }
                AnalyticsNoteRow {
                    width: parent.width
                    tone: PageTone.Positive
                    title: "Steady month"
                    note: "Nothing stands out."
                }
            }

            Row {
                spacing: 8

                AnalyticsChangeChipView { text: "+13%"; isUp: true; description: "+13% vs last month" }
                AnalyticsChangeChipView { text: "(12%)"; isUp: false; description: "(12%) vs last month" }
                AnalyticsChangeChipView { text: "New"; isUp: true; description: "No spending last month" }
                AnalyticsStatusDot { tone: PageTone.Muted }
                AnalyticsStatusDot { tone: PageTone.Positive }

                ChartCanvas {
                    width: 96
                    height: 36

                    SparklineMark {
                        values: [1200, 1350, 1280, 1500, 1720, 1690]
                        color: Theme.page.positive
                        lineWidth: 2
                    }
                }
                ChartCanvas {
                    width: 96
                    height: 36

                    SparklineMark {
                        values: [40, 40, 40]
                        color: AnalyticsPalette.slate
                        lineWidth: 2
                    }
                }
            }
        }
    }
}
