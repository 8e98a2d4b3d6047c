pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the trends tab's sections.
QtObject {
    // the comparison chart
    readonly property real heroChartHeight: 280
    readonly property real monthToDateChartHeight: 240
    readonly property real emptyTextSize: 14
    readonly property real axisLabelSize: 11
    readonly property real gridLineWidth: 1
    readonly property real gridDash: 3
    readonly property real hoverBandOpacity: 0.72
    readonly property real hoverRuleWidth: 1
    readonly property real zeroRuleWidth: 1
    readonly property real referenceLineWidth: 1
    readonly property real referenceDash: 4
    readonly property real referenceOpacity: 0.6
    readonly property real referenceLabelSpacing: 2
    readonly property real comparisonOpacity: 0.7
    readonly property real comparisonLineWidth: 2
    readonly property real comparisonDashOn: 5
    readonly property real comparisonDashOff: 4
    readonly property real currentLineWidth: 2.75
    readonly property real hoverPointSymbol: 50
    readonly property real barCornerRadius: 4
    // its tooltip
    readonly property real tooltipMinWidth: 180
    readonly property real tooltipPaddingH: 12
    readonly property real tooltipPaddingV: 8
    readonly property real tooltipRadius: 8
    readonly property real tooltipBorderWidth: 1
    readonly property real tooltipTextSize: 12
    readonly property real tooltipSpacing: 2
    readonly property real tooltipTitleBottomPadding: 4
    readonly property real tooltipRowSpacing: 12
    readonly property real tooltipDividerHeight: 1
    readonly property real tooltipDividerTopPadding: 2
    readonly property real tooltipDifferenceTopPadding: 4

    // this month's signals and running total
    readonly property real signalsTopPadding: 22
    readonly property real runningTotalTopPadding: 8
    readonly property real runningTotalSpacing: 4
    readonly property real legendSpacing: 16
    readonly property real legendTextSize: 12
}
