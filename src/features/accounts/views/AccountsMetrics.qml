pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the accounts page's views, so that no
// view carries its own numbers. Font sizes are drawn sizes.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1152
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 20
    readonly property real pageBottomInset: 96
    readonly property real contentSpacing: 16
    readonly property real columnGap: 40
    readonly property real loadingHeroHeight: 320
    readonly property real loadingRowHeight: 48
    readonly property real loadingRowRadius: 12
    readonly property int loadingRowCount: 7
    readonly property real loadingRowSpacing: 8
    readonly property real noteSize: 11
    readonly property real notePaddingH: 10
    readonly property real notePaddingV: 4
    readonly property real noMatchSize: 14
    readonly property real noMatchPaddingV: 24

    // header buttons
    readonly property real headerButtonSize: 12
    readonly property real headerButtonPaddingH: 12
    readonly property real headerButtonHeight: 36
    readonly property real headerButtonRadius: 12
    readonly property real headerButtonSpacing: 4

    // hero card
    readonly property real heroSpacing: 8
    readonly property real heroTitleSize: 11
    readonly property real heroTitleTracking: 1.6
    readonly property real heroChangeSize: 13
    readonly property real heroFigureSize: 40
    readonly property real heroFigureTracking: -0.8
    readonly property real heroSmallSize: 12
    readonly property real heroPendingSize: 14
    readonly property real heroSpinnerSize: 14
    readonly property real heroTopPadding: 4
    readonly property real switchingOpacity: 0.5
    readonly property int switchingDuration: 200
    readonly property real infoButtonSize: 32
    readonly property real infoIconSize: 14
    readonly property real infoGap: 4
    readonly property real infoPadding: 16
    readonly property real infoRadius: 12
    readonly property real infoTextWidth: 256
    readonly property real infoLineSpacing: 4

    // chart
    readonly property real chartHeight: 210
    readonly property real chartLoadingHeight: 224
    readonly property real chartLoadingRadius: 12
    readonly property real chartInsetStart: 4
    readonly property real chartInsetEnd: 14
    readonly property real chartInsetTop: 8
    readonly property real chartInsetBottom: 22
    readonly property real chartLineWidth: 2
    readonly property real chartDashedWidth: 1.5
    readonly property real chartRuleWidth: 1
    readonly property real chartLabelSize: 10
    // Dots sized by area, in square points.
    readonly property real chartDotSymbol: 50
    readonly property real chartSmallDotSymbol: 28
    readonly property real chartGridWidth: 1
    readonly property real chartNoteSize: 11
    readonly property real chartNotePaddingH: 10
    readonly property real calloutPaddingH: 12
    readonly property real calloutPaddingV: 8
    readonly property real calloutRadius: 8
    readonly property real calloutSpacing: 4
    readonly property real calloutMaxWidth: 240
    readonly property real calloutTextSize: 12
    readonly property real calloutDotSize: 8
    readonly property real calloutDotSpacing: 6

    // totals
    readonly property real totalsTopPadding: 8
    readonly property real totalsBottomPadding: 16
    readonly property real totalsInnerPadding: 16
    readonly property real totalsSpacing: 6
    readonly property real totalsFigureSize: 22

    // sections and rows
    readonly property real thumbnailWidth: 42
    readonly property real thumbnailHeight: 28
    readonly property real thumbnailRadius: 6
    readonly property real thumbnailIconSize: 14
    readonly property real thumbnailMonogramSize: 11
    readonly property real thumbnailLogoSize: 20
    readonly property real rowKickerSize: 11
    readonly property real rowKickerTracking: 1.2
    readonly property real privateMarkerSize: 11
    readonly property real privateIconSize: 12
    readonly property real privateSpacing: 4
    readonly property real subtitleSpacing: 8
    readonly property real balanceSize: 15
    readonly property real balanceNoteSize: 11
    readonly property real balanceSpacing: 4
    readonly property real utilisationDot: 6
    readonly property real sparklineWidth: 112
    readonly property real sparklineHeight: 24
    readonly property real sparklineLineWidth: 1.6
    readonly property real sparklineInset: 1
    readonly property real sparklineRadius: 4
    readonly property real moreButtonSize: 32
    readonly property real moreIconSize: 16
    readonly property real moreRadius: 8
    readonly property real rowOuterSpacing: 4
    readonly property int rowHoverDuration: 150

    // trust badge
    readonly property real badgeTextSize: 10
    readonly property real badgeIconSize: 12
    readonly property real badgeSpacing: 4
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2
    readonly property real badgeHoverOpacity: 0.8

    // cards
    readonly property real cardLinePaddingH: 16
    readonly property real cardLinePaddingV: 14
    readonly property real cardLineSpacing: 12
    readonly property real cardIconTile: 36
    readonly property real cardIconRadius: 12
    readonly property real cardIconSize: 16
    readonly property real cardTitleSize: 14
    readonly property real cardMessageSize: 12
    readonly property real cardTextSpacing: 2
    readonly property real cardFillFraction: 0.07
    readonly property real cardBorderFraction: 0.35
    readonly property real cardIconOpacity: 0.16
    readonly property real questionIconOpacity: 0.14
    readonly property real questionFillOpacity: 0.92
    readonly property real questionSpacing: 8
    readonly property real questionButtonSpacing: 8
    readonly property real questionInset: 16
    readonly property real questionErrorInset: 4
    // Below this the question's texts would wrap a word a line beside the buttons: the buttons
    // go under the texts.
    readonly property real questionMinTextWidth: 240

    // accounts buttons
    readonly property real buttonSpacing: 8
    readonly property real buttonRadius: 12
    readonly property real buttonFontSize: 12
    readonly property real setupButtonHeight: 32
    readonly property real setupButtonPaddingH: 12
    readonly property real emptyButtonHeight: 36
    readonly property real emptyButtonPaddingH: 16
    readonly property real primaryHoverOpacity: 0.9

    // empty state
    readonly property real emptySpacing: 8
    readonly property real emptyIconFrame: 40
    readonly property real emptyIconSize: 20
    readonly property real accountsEmptyTitleSize: 16
    readonly property real emptyTextWidth: 384
    readonly property real emptyPaddingH: 24
    readonly property real emptyPaddingV: 48
    readonly property real emptyButtonTopPadding: 8

}
