pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the trends tab's over-time section, its range dropdown and
// the tab's own layout.
QtObject {
    // header
    readonly property real trendsOverTimeHeaderSpacing: 16
    readonly property real controlsTopPadding: 8

    // range dropdown: trigger
    readonly property real triggerSpacing: 12
    readonly property real triggerPaddingH: 12
    readonly property real triggerPaddingV: 8
    readonly property real triggerMinHeight: 40
    readonly property real triggerRadius: 8
    readonly property real triggerBorderWidth: 1
    readonly property real triggerTextSize: 14
    readonly property real triggerDividerWidth: 1
    readonly property real triggerDividerHeight: 20
    readonly property real chevronSize: 16

    // range dropdown: rows
    readonly property real rowWidth: 384
    readonly property real rowPadding: 12
    readonly property real rowMinGap: 12
    readonly property real rowRadius: 6
    readonly property real rowTextSize: 14

    // loading placeholder
    readonly property real loadingSpacing: 8
    readonly property real loadingTopPadding: 12
    readonly property real loadingFigureWidth: 160
    readonly property real loadingFigureHeight: 28
    readonly property real loadingLineWidth: 224
    readonly property real loadingLineHeight: 16
    readonly property real loadingLineOpacity: 0.7
    readonly property real loadingChartHeight: 260
    readonly property real loadingChartRadius: 12
    readonly property real loadingChartOpacity: 0.6
    readonly property real loadingChartExtraTop: 4
    readonly property real loadingBlockRadius: 6

    // summary
    readonly property real summarySpacing: 4
    readonly property real summaryTopPadding: 12
    readonly property real summaryBottomPadding: 4
    readonly property real netSpacing: 12
    readonly property real netFigureSize: 24
    readonly property real summaryTextSize: 13

    // periods
    readonly property real pillsOutset: 4
    readonly property real pillsTopPadding: 8
    readonly property real pillsInset: 4
    readonly property real hintTextSize: 12
    readonly property real hintSpace: 8
    readonly property real trendsOverTimeEmptyTextSize: 13
    readonly property real emptySpace: 12
}
