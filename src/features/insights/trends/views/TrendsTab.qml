pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Insights

// The analytics page's trends tab: the placeholder until the month's dashboard and the trend
// comparisons are in; then the hero, the over-time section, this month's signals beside its
// running total, where money moved beside the merchants, and worth a look; each pair side by
// side, top-aligned and half the width each, in two columns, one under the other in one.
Column {
    id: tab

    required property TrendsTabFeed feed
    readonly property TrendsTabModel model: tab.feed.tab
    // One column of a pair: half the width, less the gap, in two columns.
    readonly property real halfWidth: tab.model.twoColumns ? (tab.width - AnalyticsMetrics.columnSpacing) / 2 : tab.width

    objectName: "trends-tab"

    TrendsTabSkeleton {
        visible: tab.model.showsSkeleton
        width: tab.width
        columns: tab.model.skeletonColumns
        cells: tab.model.skeletonCells
    }

    Column {
        objectName: "trendsTabBody"
        visible: !tab.model.showsSkeleton
        width: tab.width

        TrendsHero {
            visible: tab.model.hasHero
            width: tab.width
            model: tab.model
        }

        TrendsOverTime {
            width: tab.width
            model: tab.feed.overTime
        }

        Grid {
            objectName: "trendsThisMonthColumns"
            columns: tab.model.twoColumns ? 2 : 1
            columnSpacing: AnalyticsMetrics.columnSpacing

            Column {
                id: signalsHalf

                width: tab.halfWidth

                TrendSignalsSection {
                    width: signalsHalf.width
                    model: tab.feed.thisMonth
                }
            }

            Column {
                id: runningHalf

                width: tab.halfWidth

                TrendSignalsRunningTotal {
                    visible: tab.feed.thisMonth.hasMonthToDate
                    width: runningHalf.width
                    model: tab.feed.thisMonth
                }
            }
        }

        Grid {
            objectName: "trendsChangesColumns"
            visible: tab.model.hasChanges
            columns: tab.model.twoColumns ? 2 : 1
            columnSpacing: AnalyticsMetrics.columnSpacing

            Column {
                id: categoriesHalf

                width: tab.halfWidth

                TrendChangesCategorySection {
                    width: categoriesHalf.width
                    model: tab.model.changes
                }
            }

            Column {
                id: merchantsHalf

                width: tab.halfWidth

                TrendChangesMerchantSection {
                    width: merchantsHalf.width
                    model: tab.model.changes
                }
            }
        }

        Grid {
            objectName: "trendsWorthALookColumns"
            columns: tab.model.twoColumns ? 2 : 1
            columnSpacing: AnalyticsMetrics.columnSpacing

            Column {
                id: notesHalf

                width: tab.halfWidth

                TrendChangesWorthALook {
                    width: notesHalf.width
                    model: tab.model.changes
                }
            }
        }
    }
}
