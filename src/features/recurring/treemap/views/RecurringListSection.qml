pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The recurring page's list section: a titled group of series rows per kind with its monthly
// total, stacked, or two per line from a 1280-point window. It reports the rows' actions.
Item {
    id: root

    required property RecurringListSectionModel model

    signal linkRequested(string seriesId)
    signal editRequested(string seriesId)
    signal stopRequested(string seriesId)
    signal categoryPicked(string seriesId, string categoryId)

    readonly property real cellWidth: root.model.values.isTwoColumns
        ? Math.max(0, (root.width - RecurringTreemapMetrics.listColumnSpacing) / 2) : root.width

    objectName: "recurring-list-section"
    implicitHeight: grid.height

    Connections {
        target: root.model

        function onCategoryPicked(seriesId: string, categoryId: string): void {
            root.categoryPicked(seriesId, categoryId);
        }
    }

    Grid {
        id: grid

        width: root.width
        columns: root.model.values.isTwoColumns ? 2 : 1
        columnSpacing: RecurringTreemapMetrics.listColumnSpacing
        verticalItemAlignment: Grid.AlignTop

        Repeater {
            model: root.model.groups

            delegate: PageSection {
                id: group

                required property string kind
                required property string groupTitle
                required property string groupTotal
                required property RecurringSeriesRowsModel groupRows

                objectName: "recurring-list-group-" + kind
                width: root.cellWidth
                topPadding: RecurringTreemapMetrics.listTopPadding
                title: groupTitle
                trailingText: groupTotal

                Repeater {
                    model: group.groupRows.rows

                    delegate: RecurringSeriesRow {
                        rows: group.groupRows
                        width: group.width
                        onLinkRequested: (seriesId) => root.linkRequested(seriesId)
                        onEditRequested: (seriesId) => root.editRequested(seriesId)
                        onStopRequested: (seriesId) => root.stopRequested(seriesId)
                    }
                }
            }
        }
    }
}
