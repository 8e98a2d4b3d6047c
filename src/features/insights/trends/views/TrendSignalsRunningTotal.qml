pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "<Month> · running total": this month's spending added up day by day against the whole of
// last month, the budget as the reference line, and the legend of the two lines.
PageSection {
    id: section

    required property TrendSignalsModel model

    objectName: "trendRunningTotalSection"
    title: section.model.chartTitle
    topPadding: TrendsMetrics.signalsTopPadding

    Column {
        width: section.width
        topPadding: TrendsMetrics.runningTotalTopPadding
        spacing: TrendsMetrics.runningTotalSpacing

        TrendComparisonChart {
            width: parent.width
            height: TrendsMetrics.monthToDateChartHeight
            model: section.model.chart
        }

        Row {
            objectName: "trendRunningTotalLegend"
            spacing: TrendsMetrics.legendSpacing

            AnalyticsLegendKey {
                color: AnalyticsPalette.trendSpend
                label: section.model.currentLegend
                labelFont: Theme.manrope(TrendsMetrics.legendTextSize, Font.Normal)
                labelColor: Theme.page.tertiaryText
            }
            AnalyticsLegendKey {
                color: Qt.alpha(Theme.page.bodyText, TrendsMetrics.comparisonOpacity)
                label: section.model.comparisonLegend
                labelFont: Theme.manrope(TrendsMetrics.legendTextSize, Font.Normal)
                labelColor: Theme.page.tertiaryText
            }
        }
    }
}
