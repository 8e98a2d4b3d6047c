pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The analytics page's row in the window header: on the overview, the note that another month
// is loading and the month navigator; always the switch between the two tabs.
Row {
    id: bar

    required property AnalyticsPageModel model
    // The header's density (HeaderDensity), which the navigator follows.
    property int density: HeaderDensity.Regular

    spacing: AnalyticsPageMetrics.analyticsPageHeaderSpacing

    InsightsMonthHeaderBar {
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.model.tab === AnalyticsTab.Overview
        spacing: bar.spacing
        name: "analytics"
        period: bar.model.period
        monthName: bar.model.pendingMonth
        loading: bar.model.showsPendingMonth
        density: bar.density
        // Tight: the width the header gives the bar, less the tabs.
        tightWidth: bar.width - tabs.implicitWidth - bar.spacing
    }

    PageSegmentedToggle {
        id: tabs

        objectName: "analytics-tabs"
        anchors.verticalCenter: parent.verticalCenter
        options: bar.model.tabOptions
        selection: bar.model.tab
        accessibilityLabel: bar.model.tabsAccessibleLabel
        onSelected: (value) => bar.model.tab = value
    }
}
