pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A placeholder list row: a disc, two text bars whose widths vary with the row's position, a
// figure block, and a hairline under every row but the section's last.
Item {
    id: row

    required property int index
    required property int count

    implicitHeight: Math.max(PageMetrics.rowMinHeight, AnalyticsMetrics.skeletonDiscSize + 2 * PageMetrics.rowPaddingV)

    PageSkeletonBlock {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        width: AnalyticsMetrics.skeletonDiscSize
        blockHeight: AnalyticsMetrics.skeletonDiscSize
        blockRadius: AnalyticsMetrics.skeletonDiscSize / 2
        placeholder: true
    }

    Column {
        id: texts

        anchors.left: disc.right
        anchors.leftMargin: PageMetrics.rowSpacing
        anchors.right: figure.left
        anchors.rightMargin: PageMetrics.rowSpacing
        anchors.verticalCenter: parent.verticalCenter
        height: AnalyticsMetrics.skeletonRowTextHeight
        spacing: AnalyticsMetrics.skeletonStackSpacing

        PageSkeletonBlock {
            width: texts.width * AnalyticsMetrics.skeletonTitleFractions[row.index % AnalyticsMetrics.skeletonTitleFractions.length]
            blockHeight: AnalyticsMetrics.skeletonTitleHeight
            blockRadius: AnalyticsMetrics.skeletonRadius
            placeholder: true
        }

        PageSkeletonBlock {
            width: texts.width * AnalyticsMetrics.skeletonNoteFractions[row.index % AnalyticsMetrics.skeletonNoteFractions.length]
            blockHeight: AnalyticsMetrics.skeletonTextHeight
            blockRadius: AnalyticsMetrics.skeletonRadius
            blockOpacity: AnalyticsMetrics.skeletonFaintOpacity
            placeholder: true
        }
    }

    PageSkeletonBlock {
        id: figure

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: AnalyticsMetrics.skeletonSmallWidth
        blockHeight: AnalyticsMetrics.skeletonTitleHeight
        blockRadius: AnalyticsMetrics.skeletonRadius
        placeholder: true
    }

    Rectangle {
        objectName: "skeletonRowDivider"
        visible: row.index < row.count - 1
        anchors.bottom: parent.bottom
        width: parent.width
        height: PageMetrics.rowDividerHeight
        color: Theme.page.divider
    }
}
