pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (seconds) of the inbox's summary card, lane figures and
// filter pills, so that no view carries its own numbers. Font sizes are drawn sizes; the display
// face's are divided by its drawn scale where they are used.
QtObject {
    // card
    readonly property real cardSpacing: 14
    readonly property real titleRowSpacing: 14
    readonly property real laneStatsExtraTop: 4

    // title block
    readonly property real iconCircleSize: 48
    readonly property real iconSize: 21
    readonly property real iconFillOpacity: 0.14
    readonly property real titleStackSpacing: 4
    readonly property real eyebrowSize: 11
    readonly property real eyebrowTracking: 1.6
    readonly property real skeletonWidth: 176
    readonly property real skeletonHeight: 32
    readonly property real skeletonRadius: 8
    readonly property real skeletonPulseLow: 0.5
    readonly property real skeletonPulseSeconds: 2.0
    readonly property real clearTitleSize: 30
    readonly property real clearTitleTracking: -0.6
    readonly property real totalSize: 40
    readonly property real totalTracking: -0.8
    readonly property real totalRowSpacing: 8
    readonly property real toReviewSize: 14

    // cleared row
    readonly property real clearedTextSize: 12

    // lane figures
    readonly property real figureSpacing: 2
    readonly property real figureCountSize: 22
    readonly property real figureTitleSize: 13
    readonly property real figureInset: 16
    readonly property real figureMinWidth: 96
    readonly property real figureMaxWidth: 200
    readonly property real figureRuleWidth: 1

    // filter pills
    readonly property real pillsTopSpace: 16
}
