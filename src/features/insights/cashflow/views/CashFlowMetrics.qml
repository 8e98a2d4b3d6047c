pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the cash-flow page's views. Font sizes are drawn sizes; the
// display face is asked for them over PageMetrics.displayDrawnScale.
QtObject {
    // hero
    readonly property real heroSpacing: 14
    readonly property real heroTitleSize: 11
    readonly property real heroTitleTracking: 1.6
    readonly property real heroEstimateTracking: 1.2
    readonly property real heroFigureSize: 40
    readonly property real heroFigureTracking: -0.8
    readonly property real heroFigureMinimumScale: 0.6
    readonly property real heroTextSize: 14
    readonly property real heroBarsSpacing: 10
    readonly property real heroRowLabelWidth: 36
    readonly property real heroBarHeight: 10
    readonly property real heroBarRadius: 5
    readonly property real heroOutBarOpacity: 0.85
    readonly property real heroRowAmountSize: 15
    readonly property real heroNoteSize: 13
    readonly property real heroComparisonSize: 13

    // skeletons
    readonly property real skeletonDrawingTopPadding: 8
    readonly property real skeletonColumnSpacing: 48
    readonly property real skeletonFigureWidth: 192
    readonly property real skeletonFigureHeight: 40
    readonly property real skeletonFigureRadius: 12
    readonly property real skeletonRowAmountWidth: 80
    readonly property real skeletonRowAmountHeight: 16
    readonly property real skeletonLineRadius: 6
    readonly property real skeletonComparisonWidth: 256
    readonly property real skeletonComparisonHeight: 17
    readonly property real skeletonFaintOpacity: 0.7
    readonly property real skeletonFlowHeight: 250
    readonly property real skeletonFlowBarWidth: 10
    readonly property real skeletonFlowBarRadius: 4
    readonly property real skeletonRibbonOpacity: 0.4
    readonly property real skeletonFlowLabelOffset: 30
    readonly property real skeletonFlowLabelLift: 14
    readonly property real skeletonFlowLabelSpacing: 6
    readonly property real skeletonFlowLabelWidth: 96
    readonly property real skeletonFlowLabelShortWidth: 64
    readonly property real skeletonFlowLabelHeight: 12
    readonly property real skeletonWeekHeight: 242
    readonly property real skeletonWeekIncomeShare: 0.45
    readonly property real skeletonWeekSpendShare: 0.4
    readonly property int skeletonUpcomingRows: 5
    readonly property real skeletonBadgeSpacing: 4
    readonly property real skeletonBadgeMonthWidth: 28
    readonly property real skeletonBadgeMonthHeight: 10
    readonly property real skeletonBadgeDayWidth: 20
    readonly property real skeletonBadgeDayHeight: 16
    readonly property real skeletonRowTextHeight: 32
    readonly property real skeletonRowTextSpacing: 6
    readonly property real skeletonRowTitleHeight: 14
    readonly property real skeletonRowSubtitleHeight: 12
    readonly property real skeletonRowAmountBlockWidth: 64
    readonly property real skeletonRowAmountBlockHeight: 14
    readonly property real skeletonTileSpacing: 8
    readonly property real skeletonTileLabelWidth: 80
    readonly property real skeletonTileLabelHeight: 12
    readonly property real skeletonTileFigureWidth: 96
    readonly property real skeletonTileFigureHeight: 24
    readonly property real skeletonTileLeadingInset: 20
    readonly property real skeletonTileTrailingInset: 12
    readonly property real skeletonTilesPaddingV: 8
    readonly property real skeletonChartRadius: 12
    readonly property real skeletonChartAspect: 64 / 15
    readonly property real skeletonChartOpacity: 0.6
    readonly property real skeletonLegendWidth: 288
    readonly property real skeletonLegendHeight: 12

    // error block
    readonly property real errorPaddingV: 24
    readonly property real errorSpacing: 8
    readonly property real errorTitleSize: 15
    readonly property real errorMessageSize: 13
    readonly property real errorLinkSize: 13

    // page
    readonly property real pageMaxContentWidth: 1200
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 16
    readonly property real pageBottomInset: 112
    readonly property real pageColumnSpacing: 48
    readonly property real pageHistoryNoteGap: 12
    readonly property int pagePendingDuration: 300
    readonly property real pageHeaderSpacing: 12
}
