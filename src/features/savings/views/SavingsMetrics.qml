pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of the savings page, so that no view carries its own
// numbers. Font sizes are drawn sizes; the display face is asked for at the size divided by its
// drawn scale.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1200
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 16
    readonly property real pageBottomInset: 112
    readonly property real updatingSize: 12
    readonly property real updatingGap: 8
    readonly property real stateVerticalPadding: 64
    readonly property real failureSpacing: 12
    readonly property real stateTextSize: 14
    readonly property real retrySize: 13
    readonly property real pillsTopGap: 16
    readonly property real listTopPadding: 22
    readonly property real gridTopGap: 8
    readonly property real gridSpacing: 16
    readonly property real paydayTopGap: 16

    // empty states
    readonly property real emptyPaddingH: 16
    readonly property real emptyPaddingV: 64
    readonly property real activityEmptyPaddingV: 48
    readonly property real emptyIconSize: 20
    readonly property real emptyIconGap: 12
    readonly property real emptyTextGap: 4
    readonly property real emptyTextMaxWidth: 384
    readonly property real emptyTitleTextSize: 14
    readonly property real emptyBodyTextSize: 13

    // hero
    readonly property real heroInset: 24
    readonly property real heroGap: 14
    readonly property real heroRowGap: 24
    readonly property real heroTotalsGap: 6
    readonly property real heroEyebrowSize: 11
    readonly property real heroEyebrowTracking: 1.6
    readonly property real heroTotalSize: 40
    readonly property real heroTotalTracking: -0.8
    readonly property real heroTargetSize: 14
    readonly property real heroBottomSize: 13
    readonly property real heroBottomTopPadding: 12
    readonly property real heroRingSize: 88
    readonly property real heroRingLine: 9
    readonly property real heroRingLabelSize: 18
    readonly property int heroRingDuration: 500

    // envelope card
    readonly property real envelopeRadius: 16
    readonly property real flapHeight: 24
    readonly property real flapWidth: 88
    readonly property real flapTriangleHeight: 22
    readonly property real bodyPaddingH: 16
    readonly property real bodyPaddingTop: 14
    readonly property real bodyPaddingBottom: 12
    readonly property real headerGap: 8
    readonly property real iconGap: 6
    readonly property real iconSize: 16
    readonly property real nameSize: 14
    readonly property real chipSize: 10
    readonly property real chipTracking: 0.25
    readonly property real chipPaddingH: 8
    readonly property real chipPaddingV: 2
    readonly property real amountGap: 10
    readonly property real amountSize: 20
    readonly property real amountWordGap: 4
    readonly property real ofTargetSize: 12
    readonly property real captionGap: 4
    readonly property real captionSize: 12
    readonly property real pocketHeight: 44
    readonly property real fillTop: 0.22
    readonly property real fillBottom: 0.72
    readonly property real fundedFillTop: 0.25
    readonly property real fundedFillBottom: 0.75
    readonly property real pocketLabelInsetH: 12
    readonly property real pocketLabelInsetBottom: 6
    readonly property real pocketLabelSize: 10
    readonly property real pocketLabelTracking: 0.8
    readonly property real pocketLabelOpacity: 0.9
    readonly property real footerSize: 12
    readonly property real footerPaddingH: 12
    readonly property real footerPaddingV: 10
    readonly property real archivedOpacity: 0.6
    readonly property real disabledFooterOpacity: 0.5
    readonly property int cardHoverDuration: 150

    // skeleton
    readonly property real skeletonGap: 24
    readonly property real skeletonTitleWidth: 192
    readonly property real skeletonTitleHeight: 32
    readonly property real skeletonActionWidth: 112
    readonly property real skeletonActionHeight: 36
    readonly property real skeletonInset: 24
    readonly property real skeletonHeadBottom: 8
    readonly property real skeletonLabelWidth: 96
    readonly property real skeletonLabelHeight: 16
    readonly property real skeletonBadgeSize: 16
    readonly property real skeletonBadgeRadius: 4
    readonly property real skeletonLineGap: 8
    readonly property real skeletonFigureWidth: 112
    readonly property real skeletonFigureHeight: 32
    readonly property real skeletonNoteMaxWidth: 180
    readonly property real skeletonNoteHeight: 12
    readonly property int skeletonCards: 8
    readonly property real skeletonPulseLow: 0.5
    readonly property real skeletonPulsePeriod: 2

    // progress bar
    readonly property real barHeight: 8
    readonly property real outlineOpacity: 0.6

    // contribution forms
    readonly property real formInsetH: 18
    readonly property real formInsetTop: 18
    readonly property real formInsetBottom: 32
    readonly property real formSectionGap: 22
    readonly property real formGroupGap: 8
    readonly property real formCardInset: 16
    readonly property real goalCardGap: 12
    readonly property real goalDotSize: 12
    readonly property real goalNameGap: 10
    readonly property real goalNameSize: 24
    readonly property real fieldLabelGap: 6
    readonly property real dateRowGap: 12
    readonly property real dateSymbolFrame: 24
    readonly property real dateSymbolSize: 15
    readonly property real dateTextGap: 2
    readonly property real amountFieldSize: 28
    readonly property real directionGap: 4
    readonly property real directionInset: 4
    readonly property real directionOptionRadius: 13
    readonly property real directionOptionPaddingV: 11
    readonly property real directionOptionGap: 7
    readonly property real previewAmountSize: 20
    readonly property real previewGap: 10
    readonly property real noticeGap: 12
    readonly property real linkedNoticeInset: 24
    readonly property real noticeIconSize: 34
    readonly property int scrollDelay: 80
    readonly property int scrollDuration: 250

    // goal detail
    readonly property real detailRingSize: 150
    readonly property real detailRingLine: 13
    readonly property real ringSpring: 4
    readonly property real ringDamping: 0.9
    readonly property real ringTrackOpacity: 0.14
    readonly property real detailInsetH: 16
    readonly property real detailInsetTop: 34
    readonly property real detailInsetBottom: 32
    readonly property real detailGap: 14
    readonly property real detailBarHeight: 48
    readonly property real detailBarInsetH: 20
    readonly property real detailMenuWidth: 220
    readonly property real headerIconBox: 52
    readonly property real headerIconSize: 32
    readonly property real detailHeaderGap: 12
    readonly property real headerEyebrowTracking: 1.2
    readonly property real progressCardRadius: 20
    readonly property real progressCardInset: 18
    readonly property real progressCardGap: 16
    readonly property real statusCardInset: 14
    readonly property real figureLabelTracking: 1.1
    readonly property real trackingRadius: 14
    readonly property real trackingPaddingV: 12
    readonly property real sectionRuleGap: 8
    readonly property real sectionTitleTracking: 1.3
    readonly property real sectionRuleOpacity: 0.65
    readonly property real planTopPadding: 6
    readonly property real planRowPaddingV: 13
    readonly property real planRowIconColumn: 22
    readonly property real planRowGap: 12
    readonly property real planDividerInset: 34
    readonly property real historyRowPaddingV: 12
    readonly property real historyRowGap: 5
    readonly property real historyEmptyPaddingV: 18
    readonly property real historyLoadingPaddingV: 24

    // contribution rows
    readonly property real rowActionsGap: 12
    readonly property real rowActionSize: 12
    readonly property real rowDotSize: 10

    // goal form
    readonly property real goalFormInsetTop: 20
    readonly property real goalFormSectionGap: 18
    readonly property real goalBasicsGap: 4
    readonly property real goalBasicsTopInset: 4
    readonly property real goalTitleSize: 10.5
    readonly property real goalTitleTracking: 1
    readonly property real goalFormNameSize: 17
    readonly property real goalNameInsetH: 44
    readonly property real goalDescriptionSize: 12.5
    readonly property real goalDescriptionInsetH: 28
    readonly property real goalAmountSize: 44
    readonly property real goalAmountTracking: -1.3
    readonly property real goalAmountTopInset: 6
    readonly property real goalAmountMinScale: 0.6
    readonly property real goalProgressTopInset: 12
    readonly property real goalProgressGap: 6
    readonly property real goalProgressWidth: 200
    readonly property real goalProgressHeight: 6
    readonly property real goalProgressTextSize: 12.5
    readonly property real goalCardOpenOpacity: 0.38
    readonly property real goalDetailsGap: 8
    readonly property real goalRowInsetH: 14
    readonly property real goalRowInsetV: 6
    readonly property real goalRowMinHeight: 44
    readonly property real goalRowGap: 10
    readonly property real goalRowValueSize: 13.5
    readonly property real goalRowValueGap: 5
    readonly property real goalLockSize: 9
    readonly property real goalChevronSize: 12
    readonly property real goalNoteSize: 12
    readonly property real goalSwitchMinHeight: 56
    readonly property real goalSecondSwitchMinHeight: 48
    readonly property real goalSwitchTitleSize: 13.5
    readonly property real goalSwitchDetailSize: 12
    readonly property real goalCalendarInset: 12
    readonly property real goalClearSymbolSize: 13
    readonly property real goalAppearanceGap: 18
    readonly property real mutedOpacity: 0.72
    // account list
    readonly property real accountSearchInset: 12
    readonly property real accountRowMinHeight: 56
    readonly property real accountRowInsetH: 14
    readonly property real accountRowGap: 12
    readonly property real accountIconBox: 30
    readonly property real accountIconSize: 14
    readonly property real accountTextGap: 2
    readonly property real accountEmptyInsetV: 18
    // savings plan editor
    readonly property real planSwitchMinHeight: 56
    readonly property real planAmountMinHeight: 52
    readonly property real planAmountInsetV: 8
    readonly property real planAmountSize: 17
    readonly property real planTitleSize: 14
    readonly property real planValueSize: 13.5
    readonly property real planDetailSize: 12
    readonly property real planOptionInsetV: 4
    readonly property real planCheckSize: 13
    readonly property real planPhraseSize: 13
    readonly property real planLoadingInsetV: 18
    readonly property int goalFormAnimation: 200

    // deposit allocation
    readonly property real allocationGap: 10
    readonly property real allocationLineGap: 8
    readonly property real allocationMenuWidth: 240
    readonly property real allocationChevronSize: 12
    readonly property real allocationAmountWidth: 84
    readonly property real allocationAddSize: 12
    readonly property real allocationApplyPaddingV: 9
    readonly property real allocationApplyRadius: 10
}
