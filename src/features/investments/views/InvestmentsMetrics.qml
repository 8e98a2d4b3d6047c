pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the investments page's views, so that no view carries its own numbers. Font
// sizes are drawn sizes; the figure face is asked for at the size divided by the display scale.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1152
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 20
    readonly property real pageBottomInset: 96
    readonly property real columnGap: 40
    readonly property real footnoteSize: 11
    readonly property real footnoteTopPadding: 24
    readonly property real blockTopPadding: 24
    readonly property real statusMessageTopPadding: 16
    readonly property real statusMessageSize: 13
    readonly property real failureSpacing: 10
    readonly property real failureTextSize: 14
    readonly property real linkSheetWidth: 480
    readonly property real linkSheetHeight: 640
    readonly property real alertWidth: 360

    // hero
    readonly property real heroStackSpacing: 8
    readonly property real heroEyebrowSize: 11
    readonly property real heroEyebrowTracking: 1.6
    readonly property real heroTotalSize: 40
    readonly property real heroTotalTracking: -0.8
    readonly property real changeSpacing: 14
    readonly property real changeRowSpacing: 6
    readonly property real changeAmountSize: 13
    readonly property real changeCaptionSize: 13
    readonly property real statusSpacing: 2
    readonly property real statusSize: 12
    readonly property real historyTopPadding: 6
    readonly property real historyHeight: 170
    readonly property real historyRadius: 12
    readonly property real historyTitleSize: 14
    readonly property real historyNoteSize: 12
    readonly property real historyNoteSpacing: 4
    readonly property real singlePointSize: 11
    readonly property real rangeTopPadding: 4

    // chart
    readonly property real chartLineWidth: 2
    readonly property real chartGridWidth: 1
    readonly property real chartLabelSize: 11
    readonly property real chartLabelGap: 4
    readonly property real chartDotSymbol: 50
    readonly property real chartAreaOpacity: 0.24
    readonly property real chartRuleWidth: 1
    readonly property real readoutGap: 4
    readonly property real readoutPaddingH: 12
    readonly property real readoutPaddingV: 8
    readonly property real readoutRadius: 8
    readonly property real readoutSpacing: 2
    readonly property real readoutDateSize: 12
    readonly property real readoutValueSize: 14

    // lists
    readonly property real listHeaderTopPadding: 22
    readonly property real noteTextSize: 12
    readonly property real noteBottomPadding: 4
    readonly property real pillsSpacing: 6
    readonly property real rowMinHeight: 52
    readonly property real rowInnerSpacing: 12
    readonly property real rowTitleSize: 15
    readonly property real rowSubtitleSize: 12
    readonly property real rowValueSize: 15
    readonly property real rowGainSize: 12
    readonly property real rowTextSpacing: 3
    readonly property real monogramSize: 36
    readonly property real monogramTextScale: 0.42
    readonly property real monogramFillOpacity: 0.14
    readonly property real toggleMinHeight: 44
    readonly property real toggleTitleSize: 13
    readonly property real captionSize: 11
    readonly property real captionTracking: 1.2
    readonly property real chipSize: 12
    readonly property real chipSpacing: 4
    readonly property real discSymbolScale: 0.4
    readonly property real accountsTotalSize: 13

    // month of investing
    readonly property real monthPlaceholderHeight: 160
    readonly property real switchingOpacity: 0.6
    readonly property real monthHeaderMinHeight: 32
    readonly property real monthTitleTracking: 1.4
    readonly property real monthNoteBottomPadding: 10
    readonly property real tileLeadingInset: 16
    readonly property real tileTrailingInset: 12
    readonly property real tilePaddingV: 14
    readonly property real tileValueSize: 18

    // empty state and skeleton
    readonly property real emptyMaxWidth: 512
    readonly property real emptyVerticalPadding: 56
    readonly property real emptyIconSize: 20
    readonly property real emptyIconBox: 40
    readonly property real emptyIconBottomPadding: 12
    readonly property real emptyTitleTextSize: 16
    readonly property real emptyBodySize: 14
    readonly property real emptyBodyTopPadding: 6
    readonly property real emptyButtonTopPadding: 20
    readonly property real emptyButtonHeight: 36
    readonly property real emptyButtonPaddingH: 16
    readonly property real emptyButtonTextSize: 12
    readonly property real skeletonSpacing: 16
    readonly property real skeletonCardPadding: 20
    readonly property real skeletonCardSpacing: 12
    readonly property real skeletonCardRadius: 16
    readonly property real skeletonBarRadius: 6
    readonly property real skeletonChartRadius: 12
    readonly property real skeletonSideWidth: 340
    readonly property real skeletonOpacity: 0.55
    // an account's holdings on its detail screen
    readonly property real holdingsStackSpacing: 16
    readonly property real holdingsCardRadius: 18
    readonly property real holdingsCardInset: 16
    readonly property real holdingsMessageInset: 12
    readonly property real holdingsPlaceholderHeight: 180
    readonly property real holdingsPlaceholderRadius: 16
    readonly property real holdingsNoteSize: 13
    readonly property real holdingsNoteSpacing: 6
    readonly property real holdingsNoteSymbol: 13
    readonly property real holdingsConsentSpacing: 12
    readonly property real holdingsReadySpacing: 10
    readonly property real holdingsDateSpacing: 3
    readonly property real holdingsCaptionSize: 12
    readonly property real holdingsPositionsSpacing: 6
    readonly property real holdingsLabelSize: 12
    readonly property real holdingsLabelTracking: 1.4
    readonly property real holdingsAllocationSpacing: 12
    readonly property real allocationBarHeight: 12
    readonly property real allocationSegmentGap: 2
    readonly property real allocationSegmentMin: 2
    readonly property real legendRowMinHeight: 46
    readonly property real legendRowSpacing: 10
    readonly property real legendSymbolBox: 22
    readonly property real legendSymbolSize: 15
    readonly property real legendTextSize: 15
    readonly property real legendShareMinWidth: 50
    // The page's allocation: the ring's widths by layout, its legend rows and the header figure.
    readonly property real allocationRingStackedMax: 300
    readonly property real allocationRingColumnWidth: 300
    readonly property real allocationRingHalvesMax: 340
    readonly property real allocationRingPaddingV: 8
    readonly property real allocationStackSpacing: 4
    readonly property real allocationFigureSize: 12
    readonly property real allocationRowPaddingV: 8
    readonly property real allocationSymbolBox: 18
    readonly property real allocationFlexibleMin: 12
    readonly property real allocationFigureSpacing: 16
    readonly property real allocationShareWidth: 48
    readonly property real allocationValueMinWidth: 104
    readonly property real allocationNoteTopPadding: 8
    readonly property real allocationDimmedOpacity: 0.55
    readonly property int allocationFadeDuration: 200
    readonly property real flexibleGapMin: 8
    readonly property real pillSpinnerSpacing: 6
    readonly property real actionPillPaddingH: 14
    readonly property real actionPillMinHeight: 36
    readonly property real actionPillTextSize: 13
    readonly property real sortMenuSpacing: 4
    readonly property real sortMenuTextSize: 12
    readonly property real sortMenuPaddingH: 10
    readonly property real sortMenuPaddingV: 6
    readonly property real sortMenuSymbol: 9
    readonly property real positionRowPaddingV: 10
    readonly property real positionTextSpacing: 2
    readonly property real positionSubtitleSize: 12.5
    readonly property real unpricedPaddingV: 10
    readonly property real moreMinHeight: 44
    readonly property real moreTitleSize: 14
    // the position sheet
    readonly property real positionSheetWidth: 520
    readonly property real sheetStackSpacing: 18
    readonly property real sheetPaddingH: 18
    readonly property real sheetPaddingTop: 26
    readonly property real sheetPaddingBottom: 32
    readonly property real sheetCloseInset: 12
    readonly property real positionHeaderSpacing: 4
    readonly property real sheetMonogramSize: 44
    readonly property real sheetMonogramBottom: 6
    readonly property real sheetTitleSize: 17
    readonly property real sheetSubtitleSize: 12.5
    readonly property real sheetValueSize: 40
    readonly property real sheetValueTracking: -1.1
    readonly property real sheetChipSize: 13.5
    readonly property real sheetChipSymbol: 11
    readonly property real sheetChipPaddingH: 10
    readonly property real sheetChipPaddingV: 5
    readonly property real sheetChipFillOpacity: 0.12
    readonly property real statCellSpacing: 3
    readonly property real statCellPaddingH: 14
    readonly property real statCellPaddingV: 12
    readonly property real statValueSize: 15
    readonly property real statCaptionSize: 11
    readonly property real placementsSpacing: 8
    readonly property real placementsHeadingInset: 4
    readonly property real placementPaddingH: 14
    readonly property real placementPaddingV: 11
    readonly property real placementSpacing: 10
    readonly property real placementNameSize: 14
    readonly property real placementDetailSize: 12
    readonly property real badgeSize: 10
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2
    readonly property real sheetFootnoteSize: 11.5
    // the page's side panels
    readonly property real panelMessageTop: 32
    readonly property real panelPaddingH: 20
    readonly property real panelPaddingTop: 20
    readonly property real panelValueSize: 34
    readonly property real panelValueTracking: -1
    readonly property real panelGainTop: 14
    readonly property real panelSectionTop: 24
    readonly property real panelValueLineTop: 8
    readonly property real panelValueLineSpacing: 8
    readonly property real panelBarHeight: 8
    readonly property real panelLegendSpacing: 16
    readonly property real panelDotSize: 8
    readonly property real panelHoldingsHeaderTop: 18
    readonly property real panelSortHeight: 28
    readonly property real panelMonogramSize: 34
    readonly property real panelCutTop: 8
    readonly property int stackDuration: 250
    readonly property int tooltipDelay: 600
    readonly property int reviewScrollDuration: 350
}
