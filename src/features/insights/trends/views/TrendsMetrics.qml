pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the trends tab's sections. Font sizes are design sizes; the
// display face is handed them divided by PageMetrics.displayDrawnScale.
QtObject {
    // the comparison chart
    readonly property real heroChartHeight: 280
    readonly property real monthToDateChartHeight: 240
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
    readonly property real tooltipDividerHeight: 1
    readonly property real tooltipDividerTopPadding: 2
    readonly property real tooltipDifferenceTopPadding: 4

    // this month's signals and running total
    readonly property real signalsTopPadding: 22
    readonly property real runningTotalTopPadding: 8
    readonly property real runningTotalSpacing: 4
    readonly property real legendSpacing: 16
    readonly property real legendTextSize: 12

    // hero: header, window pills, headline, chart block and stat grid
    readonly property real heroSpacing: 14
    readonly property real heroHeaderSpacing: 16
    readonly property real headlineSpacing: 24
    readonly property real headlineLeadSpacing: 6
    readonly property real headlineTrailSpacing: 4
    readonly property real amountSize: 40
    readonly property real amountTracking: -0.8
    readonly property real amountMinimumScale: 0.6
    readonly property real heroLineSize: 13
    readonly property real changeSize: 18
    readonly property real chartBlockSpacing: 8
    readonly property real chartControlsSpacing: 8
    readonly property real captionSize: 12
    readonly property real statColumnSpacing: 16
    readonly property real statTopPadding: 14
    readonly property real statCellSpacing: 4
    readonly property real statTextSpacing: 2
    readonly property real statValueSize: 18
    readonly property real statPreviousSize: 12
    readonly property real statChangeSize: 12

    // where money moved and worth a look
    readonly property real changesTopPadding: 22
    readonly property real changesPillsBottomPadding: 4
    readonly property real changesSeparatorWidth: 1
    readonly property real changesSeparatorHeight: 16
    readonly property real changesSeparatorPaddingH: 4
    readonly property real changesChangeSize: 12

    // loading placeholder
    readonly property real skeletonSpacing: 24
    readonly property real skeletonTitleWidth: 192
    readonly property real skeletonTitleHeight: 32
    readonly property real skeletonActionWidth: 112
    readonly property real skeletonActionHeight: 36
    readonly property real skeletonBlockRadius: 6
    readonly property real skeletonGridSpacing: 24
    readonly property real skeletonCardPaddingH: 24
    readonly property real skeletonCardPaddingTop: 24
    readonly property real skeletonCardHeaderBottom: 8
    readonly property real skeletonCardPaddingBottom: 24
    readonly property real skeletonCardLabelWidth: 96
    readonly property real skeletonCardLabelHeight: 16
    readonly property real skeletonCardIconSize: 16
    readonly property real skeletonCardIconRadius: 4
    readonly property real skeletonCardSpacing: 8
    readonly property real skeletonCardValueWidth: 112
    readonly property real skeletonCardValueHeight: 32
    readonly property real skeletonCardLineHeight: 12
    readonly property real skeletonCardLineMaxWidth: 180
}
