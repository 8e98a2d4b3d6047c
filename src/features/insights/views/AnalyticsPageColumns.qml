pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Insights

// Two parts side by side, top-aligned and equally wide, or one above the other.
Item {
    id: columns

    required property bool twoColumns
    property alias left: leftColumn.data
    property alias right: rightColumn.data

    readonly property real partWidth: columns.twoColumns
        ? (columns.width - AnalyticsPageMetrics.columnSpacing) / 2 : columns.width

    implicitHeight: columns.twoColumns ? Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight)
                                       : leftColumn.implicitHeight + rightColumn.implicitHeight

    Column {
        id: leftColumn

        width: columns.partWidth
    }

    Column {
        id: rightColumn

        x: columns.twoColumns ? columns.partWidth + AnalyticsPageMetrics.columnSpacing : 0
        y: columns.twoColumns ? 0 : leftColumn.implicitHeight
        width: columns.partWidth
    }
}
