pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the debt page's views, so that no view carries its own numbers. Font sizes
// are drawn sizes; the figure face is asked for at the size divided by the display scale.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1200
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 16
    readonly property real pageBottomInset: 112
    readonly property real columnGap: 40
    readonly property real noteSize: 12
    readonly property real noteBottomPadding: 8
    readonly property real stateVerticalPadding: 64
    readonly property real stateSpacing: 12
    readonly property real stateTextSize: 14
    readonly property real emptyIconSize: 20
    readonly property real emptyIconBottomPadding: 12
    readonly property real emptyBodySize: 13
    readonly property real emptyTextWidth: 384
    readonly property real emptyTextTopPadding: 4
    readonly property real emptyButtonTopPadding: 20

    // hero
    readonly property real heroSpacing: 14
    readonly property real heroFigureSpacing: 6
    readonly property real heroTitleSize: 11
    readonly property real heroTitleTracking: 1.6
    readonly property real heroAmountSize: 40
    readonly property real heroAmountTracking: -0.8
    readonly property real heroLineSize: 14
    readonly property real heroBottomPadding: 14
    readonly property real heroWarningSpacing: 12
    readonly property real heroWarningIconSize: 20
    readonly property real heroWarningTitleSize: 15
    readonly property real heroDetailSize: 13
    readonly property real heroFixSize: 15
    readonly property real heroLinesSpacing: 4
    readonly property real heroStatusSpacing: 6
    readonly property real heroStatusIconSize: 16

    // verdict
    readonly property real verdictSpacing: 12
    readonly property real verdictTopPadding: 8
    readonly property real verdictBottomPadding: 16
    readonly property real verdictHeadlineSize: 13
    readonly property real columnNameSize: 14
    readonly property real columnBadgeSize: 14
    readonly property real columnNameSpacing: 4
    readonly property real columnInterestSize: 22
    readonly property real columnDurationSize: 12
    readonly property real columnTaglineSize: 11
    readonly property real columnInset: 16
    readonly property real estimateOpacity: 0.45
    // the section's filled button while it cannot be used
    readonly property real primaryDisabledOpacity: 0.6
    readonly property real reasonSize: 13
    readonly property real reasonMaxWidth: 672
    readonly property real badgeSpacing: 6
    readonly property real badgeIconSize: 16
    readonly property real badgeTextSize: 13

    // plan rows
    readonly property real targetIconSize: 10
    readonly property real targetTextSize: 10
    readonly property real targetTracking: 0.6
    readonly property real targetSpacing: 4
    readonly property real targetPaddingH: 6
    readonly property real targetPaddingV: 2
    readonly property real targetFillOpacity: 0.14
    readonly property real statusSize: 12

    // timeline and chart
    readonly property real timelineEstimateOpacity: 0.7
    readonly property real timelineHeaderSize: 12
    readonly property real timelineHeaderTracking: 1.4
    readonly property real timelineBottomPadding: 4
    readonly property real timelineToZeroSize: 13
    readonly property real timelineTextSize: 13
    readonly property real timelineTextBottomPadding: 12
    readonly property real nudgeSpacing: 8
    readonly property real nudgeIconSize: 14
    readonly property real chartSpacing: 16
    readonly property real chartTitleSize: 12
    readonly property real chartTitleTracking: 1.44
    readonly property real chartHeight: 300
    readonly property real chartLabelSize: 11
    readonly property real chartInsetStart: 72
    readonly property real chartInsetEnd: 28
    readonly property real chartInsetTop: 8
    readonly property real chartInsetBottom: 22
    readonly property real chartLineWidth: 2
    readonly property real chartRuleWidth: 1
    readonly property real chartDotSymbol: 40
    readonly property real chartAreaOpacity: 0.18
    readonly property real chartGridOpacity: 0.72
    readonly property real calloutPaddingH: 10
    readonly property real calloutPaddingV: 8
    readonly property real calloutSpacing: 4
    readonly property real calloutRadius: 8
    readonly property real calloutTextSize: 12
    readonly property real figuresTopPadding: 16
    readonly property real figuresSpacing: 12
    readonly property real figureCaptionSize: 11
    readonly property real figureValueSize: 14

    // the skeleton
    readonly property real skeletonSpacing: 24
    readonly property real skeletonTitleWidth: 192
    readonly property real skeletonTitleHeight: 32
    readonly property real skeletonButtonWidth: 112
    readonly property real skeletonButtonHeight: 36
    readonly property real skeletonCardHeight: 220
    readonly property real skeletonBlockRadius: 6

    // plan settings sheet
    readonly property real sheetInset: 20
    readonly property real sheetSectionSpacing: 22
    readonly property real strategySpacing: 10
    readonly property real strategyPadding: 14
    readonly property real strategyRadius: 14
    readonly property real strategyRowSpacing: 11
    readonly property real strategyTextSpacing: 3
    readonly property real strategyRadioSize: 16
    readonly property real fieldSpacing: 6
    readonly property real extraFieldHeight: 50
    readonly property real extraFieldRadius: 15
    readonly property real extraFieldPaddingH: 14
    readonly property real extraFieldSpacing: 8
    readonly property real statusSpacing: 7
    readonly property real monthFieldSpacing: 8
    readonly property real monthRowSpacing: 10
    readonly property real monthIconSize: 16
    readonly property real monthPanelPadding: 12
    readonly property real calendarPadding: 12
    readonly property real monthPanelSpacing: 12
    readonly property real monthPagerSize: 34
    readonly property real monthGridSpacing: 7
    readonly property real monthCellPaddingV: 10
    readonly property real monthCellRadius: 10
    readonly property real monthCellTracking: 0.8
    readonly property real assumptionsSpacing: 12
    readonly property real warningPadding: 13
    readonly property real warningSpacing: 11
    readonly property real warningBadgeSize: 34
    readonly property real warningBadgeRadius: 10
    readonly property real warningTextSpacing: 4
    readonly property real assumptionPadding: 12
    readonly property real assumptionLineSpacing: 9
    readonly property real pillSpacing: 6

    // the debt forms
    readonly property real formTopInset: 20
    readonly property real formBottomInset: 32
    readonly property real formSideInset: 18
    readonly property real heroFieldSpacing: 3
    readonly property real formTitleSize: 17
    readonly property real minimumPillPaddingH: 12
    readonly property real pillHeight: 32
    readonly property real pillTextSize: 12.5
    readonly property real formRowHeight: 52
    readonly property real toggleRowHeight: 56
    readonly property real cellPaddingH: 14
    readonly property real cellPaddingV: 8
    readonly property real cellTextSize: 14
    readonly property real cellPrefixWidth: 14
    readonly property real captionSpacing: 2
    readonly property real noteTextSize: 12
    readonly property real noteTopPadding: 10
    readonly property real noteInset: 4
    readonly property real optionRowHeight: 44
    readonly property real optionInset: 28
    readonly property real dayGridSpacing: 6
    readonly property real dayCaptionSpacing: 10
    readonly property real dayCellHeight: 32
    readonly property real notesPaddingV: 10
    readonly property real readOnlyBalanceSize: 44
    readonly property real readOnlyBalanceTracking: -1.3
    readonly property real historySpacing: 8
    readonly property real historyRowSpacing: 3
    readonly property real historyTextSize: 14
    readonly property real historyCaptionInset: 4
    readonly property real menuInset: 52
    readonly property real heroAmountFieldSize: 38
}
