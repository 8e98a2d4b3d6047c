pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Insights

// The cash-flow page's row in the window header: the note that the month asked for is still
// loading, then the month navigator.
InsightsMonthHeaderBar {
    id: bar

    required property CashFlowPageModel model

    spacing: CashFlowMetrics.pageHeaderSpacing
    name: "cash-flow"
    period: bar.model.period
    monthName: bar.model.loadingMonthName
    loading: bar.model.pending
    // Tight: the width the header gives the bar.
    tightWidth: bar.width
}
