pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The overview tab: the month's figures (dimmed while another month loads), the failure notice
// or the placeholder, as the model decides.
Item {
    id: overview

    required property AnalyticsPageModel model

    implicitHeight: overview.model.overview === AnalyticsOverviewContent.Sections ? sections.implicitHeight
                  : overview.model.overview === AnalyticsOverviewContent.Failure ? failure.implicitHeight
                  : skeleton.implicitHeight

    Column {
        id: sections

        objectName: "analytics-sections"
        visible: overview.model.overview === AnalyticsOverviewContent.Sections
        width: overview.width
        opacity: overview.model.dimmed ? AnalyticsPageMetrics.dimmedOpacity : 1
        Accessible.role: Accessible.Grouping
        Accessible.name: overview.model.dimmed ? qsTr("Updating") : ""

        Behavior on opacity {
            NumberAnimation {
                duration: AnalyticsPageMetrics.dimDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }

        Item {
            visible: overview.model.historyPending
            width: sections.width
            height: visible ? note.implicitHeight + AnalyticsPageMetrics.historyNoteBottomPadding : 0

            HistoryPendingNote {
                id: note

                objectName: "analytics-history-pending"
            }
        }

        AnalyticsPageStandIn {
            objectName: "analytics-hero"
            width: sections.width
            label: qsTr("Overview")
        }

        AnalyticsPageColumns {
            width: sections.width
            twoColumns: overview.model.twoColumns
            left: [
                AnalyticsPageStandIn {
                    objectName: "analytics-watch"
                    width: parent ? parent.width : 0
                    label: qsTr("What to watch")
                }
            ]
            right: [
                AnalyticsPageStandIn {
                    objectName: "analytics-categories"
                    width: parent ? parent.width : 0
                    label: qsTr("Spending by category")
                }
            ]
        }

        AnalyticsPageStandIn {
            objectName: "analytics-plan-vs-actual"
            width: sections.width
            label: qsTr("Plan vs actual")
        }
    }

    AnalyticsPageFailureNotice {
        id: failure

        visible: overview.model.overview === AnalyticsOverviewContent.Failure
        width: overview.width
        model: overview.model
    }

    Column {
        id: skeleton

        objectName: "analytics-skeleton"
        visible: overview.model.overview === AnalyticsOverviewContent.Skeleton
        width: overview.width
        spacing: AnalyticsPageMetrics.failureSpacing

        PageSkeletonBlock {
            placeholder: true
            blockHeight: AnalyticsPageMetrics.standInHeight
            blockRadius: AnalyticsPageMetrics.standInRadius
        }
    }
}
