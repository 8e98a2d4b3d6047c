pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Insights

// The analytics page's overview tab: the month's hero over "What to watch" and "Trends ·
// 3 months" beside "Spending by category" (one under the other in a narrow column), dimmed
// while another month loads; else the failure notice with "Try again", or the placeholder.
Item {
    id: overview

    required property AnalyticsOverviewModel model

    implicitHeight: overview.model.state === AnalyticsOverviewModel.Sections ? content.implicitHeight
        : overview.model.state === AnalyticsOverviewModel.Failure ? failure.implicitHeight
        : skeleton.implicitHeight
    onWidthChanged: overview.model.setContentWidth(overview.width)
    Component.onCompleted: overview.model.setContentWidth(overview.width)

    Column {
        id: content

        objectName: "analytics-overview"
        visible: overview.model.state === AnalyticsOverviewModel.Sections
        width: overview.width
        spacing: 0
        opacity: overview.model.dimmed ? AnalyticsMetrics.dimmedOpacity : 1
        Accessible.role: Accessible.Grouping

        Behavior on opacity {
            NumberAnimation {
                duration: AnalyticsMetrics.dimDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }

        HistoryPendingNote {
            objectName: "analytics-history-pending"
            visible: overview.model.historyPending
            bottomPadding: AnalyticsMetrics.historyNoteBottomPadding
        }

        AnalyticsOverviewHero {
            width: content.width
            model: overview.model.hero
        }

        GridLayout {
            objectName: "analytics-columns"
            width: content.width
            columns: overview.model.twoColumns ? 2 : 1
            columnSpacing: AnalyticsMetrics.columnSpacing
            rowSpacing: 0

            Column {
                id: leftColumn

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                AnalyticsWatchSection {
                    width: leftColumn.width
                    model: overview.model.watch
                    onCategoryOpened: categoryId => overview.model.openCategory(categoryId)
                }

                AnalyticsThreeMonthTrends {
                    objectName: "analytics-trends"
                    width: leftColumn.width
                    model: overview.model.trends
                    onAccountsOpened: overview.model.openAccounts()
                    onInvestmentsOpened: overview.model.openInvestments()
                }
            }

            AnalyticsCategorySection {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: overview.model.categories
                onCategoryOpened: categoryId => overview.model.openCategory(categoryId)
            }
        }
    }

    Column {
        id: failure

        objectName: "analytics-failure"
        visible: overview.model.state === AnalyticsOverviewModel.Failure
        width: overview.width
        topPadding: AnalyticsMetrics.failurePaddingV
        bottomPadding: AnalyticsMetrics.failurePaddingV
        spacing: AnalyticsMetrics.failureSpacing

        Text {
            objectName: "analyticsFailureText"
            width: failure.width
            text: overview.model.failureMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(AnalyticsMetrics.failureTextSize, Font.Normal)
            color: Theme.page.tertiaryText
        }

        PageLinkButton {
            objectName: "analyticsTryAgain"
            text: qsTr("Try again")
            size: AnalyticsMetrics.failureLinkSize
            weight: Font.ExtraBold
            onClicked: overview.model.retry()
        }
    }

    AnalyticsSkeleton {
        id: skeleton

        visible: overview.model.state === AnalyticsOverviewModel.Skeleton
        width: overview.width
        spentLabel: overview.model.skeletonSpentLabel
        accessibleLabel: overview.model.skeletonLabel
        twoColumns: overview.model.twoColumns
    }
}
