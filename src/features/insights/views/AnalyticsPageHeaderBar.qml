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

    MonthLoadingNote {
        id: loadingNote

        objectName: "analytics-month-loading"
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.model.tab === AnalyticsTab.Overview
        monthName: bar.model.pendingMonth
        loading: bar.model.showsPendingMonth
    }

    InsightsMonthNavigator {
        objectName: "analytics-month-navigator"
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.model.tab === AnalyticsTab.Overview
        period: bar.model.period
        density: bar.density
        // Tight: the width the header gives the bar, less the tabs and the loading note.
        availableWidth: bar.density === HeaderDensity.Tight
            ? bar.width - tabs.implicitWidth - bar.spacing - (loadingNote.visible ? loadingNote.implicitWidth + bar.spacing : 0)
            : -1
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
