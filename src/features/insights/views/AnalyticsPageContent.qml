pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Insights

// The analytics page's scrolling column: the overview, or the place the page puts its trends
// tab in. The column is at most 1200 points wide, inset and centred; its width is the model's.
PageScroll {
    id: page

    required property AnalyticsPageModel model
    // Where the page puts its trends tab: as tall as the tab, at least one viewport high.
    readonly property Item trendsSlot: trends

    objectName: "analytics.page"
    maxWidth: AnalyticsPageMetrics.maxContentWidth + 2 * AnalyticsPageMetrics.sideInset
    sideInset: AnalyticsPageMetrics.sideInset
    topInset: AnalyticsPageMetrics.topInset
    bottomInset: AnalyticsPageMetrics.bottomInset
    Accessible.role: Accessible.Pane
    Controls.ScrollBar.vertical: Controls.ScrollBar {}

    Item {
        id: tabs

        width: page.columnWidth
        height: page.model.tab === AnalyticsTab.Trends ? trends.height : overview.height
        onWidthChanged: page.model.contentWidth = tabs.width
        Component.onCompleted: page.model.contentWidth = tabs.width

        Column {
            id: overview

            visible: page.model.tab === AnalyticsTab.Overview
            width: tabs.width

            AnalyticsOverview {
                id: sections

                width: overview.width
                model: page.model.overviewModel
            }

            // The last part of the month's figures, dimmed with them.
            PlanVsActualSection {
                visible: page.model.overviewModel.state === AnalyticsOverviewModel.Sections
                width: overview.width
                model: page.model.planVsActual
                opacity: page.model.overviewModel.dimmed ? AnalyticsPageMetrics.dimmedOpacity : 1

                Behavior on opacity {
                    NumberAnimation {
                        duration: AnalyticsPageMetrics.dimDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Kit.easeOut
                    }
                }
            }
        }

        Item {
            id: trends

            objectName: "analytics-trends"
            visible: page.model.tab === AnalyticsTab.Trends
            width: tabs.width
            height: Math.max(childrenRect.height,
                             page.height - AnalyticsPageMetrics.topInset - AnalyticsPageMetrics.bottomInset)
        }
    }
}
