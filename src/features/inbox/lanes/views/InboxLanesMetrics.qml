pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the transfers, recurring and set-aside lanes. Font sizes are drawn sizes.
QtObject {
    // rows common to the three lanes
    readonly property real detailSize: 12
    readonly property real textColumnSpacing: 2
    readonly property real detailSpacing: 6
    readonly property real detailIconSize: 12
    readonly property real actionsSpacing: 6
    readonly property real ghostHeight: 32

    // recurring detected
    readonly property real listSpacing: 8
    readonly property real titleLineSpacing: 8
    readonly property real linkSize: 12
    readonly property real linkInset: 4
    readonly property real chipTextSize: 11
    readonly property real chipPaddingH: 8
    readonly property real chipPaddingV: 2
    readonly property real dotSize: 4
    readonly property real dotSpacing: 2

    // set-asides
    readonly property real inboxLanesSectionHeaderSpacing: 8
    readonly property real sectionHeaderInset: 4
    readonly property real sectionTitleSize: 12
    readonly property real noteMinimumGap: 8
    readonly property real trackedTitleSpacing: 8
    readonly property real fundingBarTop: 6
    readonly property real fundingBarHeight: 4
    readonly property real fundingBarMaxWidth: 240
    readonly property real fundingFillRadius: 2
}
