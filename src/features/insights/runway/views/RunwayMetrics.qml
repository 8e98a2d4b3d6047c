pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the this-month section, its upcoming rows, the runway section
// and its chart; the chart's are in its 640 × 150 design space, scaled with the chart.
QtObject {
    // sections

    // upcoming rows
    readonly property real badgeWidth: 36
    readonly property real badgeMonthSize: 10
    readonly property real badgeMonthTracking: 1
    readonly property real badgeDaySize: 17

    // runway figures
    readonly property real figuresPadding: 8
    readonly property real figureSpacing: 4
    readonly property real figureLeadingInset: 20
    readonly property real figureTrailingInset: 12
    readonly property real figureLabelSize: 11
    readonly property real figureLabelTracking: 1.2
    readonly property real figureAmountSize: 20
    readonly property real figureRuleWidth: 1
    readonly property real chartTopPadding: 8
    readonly property real legendTopPadding: 4
    readonly property real legendSpacing: 16
    readonly property real legendKeySpacing: 6
    readonly property real legendTextSize: 12
    readonly property real legendSwatchWidth: 16
    readonly property real legendSwatchHeight: 2

    // chart, design units
    readonly property real lineWidth: 2.5
    readonly property real projectedDash: 6
    readonly property real projectedGap: 5
    readonly property real zeroLineWidth: 1
    readonly property real zeroDash: 3
    readonly property real zeroGap: 5
    readonly property real zeroLineOpacity: 0.4
    readonly property real labelSize: 10
}
