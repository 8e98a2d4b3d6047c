pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the recurring page's month calendar, so that no view of it
// carries its own numbers. Font sizes are drawn sizes.
QtObject {
    readonly property real spacing: 12

    // month header and its buttons
    readonly property real navLabelSize: 14
    readonly property real navPaddingH: 16
    readonly property real navHeight: 36
    readonly property real navRadius: 6

    // caption and legend
    readonly property real captionSize: 12
    readonly property real captionSpacing: 16
    readonly property real legendSpacing: 12
    readonly property real legendItemSpacing: 6
    readonly property real legendDotSize: 7
    // The dot's bottom edge sits this far above the label's baseline.
    readonly property real legendDotBaselineGap: 1

    // grid
    readonly property real gridSpacing: 4
    readonly property real weekdaySize: 11
    readonly property real weekdayTracking: 1

    // day cell
    readonly property real cellPadding: 4
    readonly property real cellSpacing: 4
    readonly property real cellMinHeight: 96
    readonly property real cellRadius: 8
    readonly property real cellBorderWidth: 1
    readonly property real todayFillOpacity: 0.08
    readonly property real pastHeaderOpacity: 0.6
    readonly property real dayHeaderSpacing: 4
    readonly property real dayNumberSize: 12
    readonly property real todayLabelSize: 10
    readonly property real todayLabelTracking: 0.8

    // event chip
    readonly property real chipPaddingLeading: 9
    readonly property real chipPaddingTrailing: 6
    readonly property real chipPaddingV: 2
    readonly property real chipMinHeight: 24
    readonly property real chipRadius: 6
    readonly property real chipFillOpacity: 0.14
    readonly property real chipBarWidth: 3
    readonly property real chipSelectedStroke: 1
    readonly property real chipMarkerSpacing: 4
    readonly property real chipDotSize: 6
    readonly property real chipTextSize: 12
    readonly property real chipAmountSize: 11
    readonly property int tooltipDelay: 600

    // the month's list and its other states
    readonly property real listTopPadding: 22
    readonly property real listSubtitleSize: 12
    readonly property real dimmedOpacity: 0.7
    readonly property real messageSize: 14
    readonly property real messagePaddingV: 12
    readonly property real errorSpacing: 8
    readonly property real retrySize: 13
}
