pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Insights

// The analytics page's scrolling column: the overview, or the place the page puts its trends
// tab in. The column is at most 1200 points wide, inset and centred; its width is the model's.
Flickable {
    id: page

    required property AnalyticsPageModel model
    // Where the page puts its trends tab: as tall as the tab, at least one viewport high.
    readonly property Item trendsSlot: trends

    objectName: "analytics.page"
    contentWidth: width
    contentHeight: frame.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.Pane
    Controls.ScrollBar.vertical: Controls.ScrollBar {}

    Column {
        id: frame

        x: Math.max(0, (page.width - width) / 2)
        width: Math.min(page.width, AnalyticsPageMetrics.maxContentWidth + 2 * AnalyticsPageMetrics.sideInset)
        topPadding: AnalyticsPageMetrics.topInset
        bottomPadding: AnalyticsPageMetrics.bottomInset
        leftPadding: AnalyticsPageMetrics.sideInset
        rightPadding: AnalyticsPageMetrics.sideInset

        Item {
            id: column

            width: Math.max(0, frame.width - 2 * AnalyticsPageMetrics.sideInset)
            height: page.model.tab === AnalyticsTab.Trends ? trends.height : overview.height
            onWidthChanged: page.model.contentWidth = column.width
            Component.onCompleted: page.model.contentWidth = column.width

            Column {
                id: overview

                visible: page.model.tab === AnalyticsTab.Overview
                width: column.width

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
                width: column.width
                height: Math.max(childrenRect.height,
                                 page.height - AnalyticsPageMetrics.topInset - AnalyticsPageMetrics.bottomInset)
            }
        }
    }
}
