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
    readonly property real skeletonCardRadius: 12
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

    // contribution rows
    readonly property real rowActionsGap: 12
    readonly property real rowActionSize: 12
    readonly property real rowDotSize: 10
}
