pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) of the page kit and the dashboard's
// burn-down chart, so that no view carries its own numbers. Font sizes are drawn sizes.
QtObject {
    // The display face is drawn at this fraction of the design size it is given.
    readonly property real displayDrawnScale: 0.82

    // section
    readonly property real sectionTitleSize: 12
    readonly property real sectionTitleTracking: 1.4
    readonly property real sectionHeaderSpacing: 12
    readonly property real sectionHeaderBottomPadding: 4
    readonly property real sectionTrailingSize: 13
    readonly property real sectionActionSize: 13

    // row
    readonly property real rowSpacing: 12
    readonly property real rowTextSpacing: 3
    readonly property real rowTitleAccessorySpacing: 6
    readonly property real rowTitleSize: 15
    readonly property real rowTrailingSize: 15
    readonly property real rowSubtitleSize: 12
    readonly property real rowExtraSpacing: 6
    readonly property real rowExtraTopPadding: 3
    readonly property real rowChevronSize: 16
    readonly property real rowPaddingV: 10
    readonly property real rowPaddingH: 12
    readonly property real rowMinHeight: 52
    readonly property real rowRadius: 14
    readonly property real rowDividerHeight: 1

    // leading badges
    readonly property real badgeSize: 36
    readonly property real badgeIconSize: 17
    readonly property real badgeIconFillOpacity: 0.14
    readonly property real badgeEmojiSize: 22
    readonly property real badgeDotSize: 10

    // row controls: icon and text buttons, checkbox, badge, the quiet leading badge, link underline
    readonly property real controlRadius: 8
    readonly property real primaryHoverOpacity: 0.9
    readonly property real iconButtonSize: 32
    readonly property real iconButtonIconSize: 16
    readonly property real primaryButtonHeight: 28
    readonly property real primaryButtonPaddingH: 12
    readonly property real quietButtonHeight: 32
    readonly property real quietButtonPaddingH: 10
    readonly property real buttonIconSpacing: 6
    readonly property real buttonIconSize: 14
    readonly property real buttonTextSize: 12
    // the ink look: a section's main choice and the outlined actions beside it, at card scale
    readonly property real inkButtonHeight: 36
    readonly property real inkButtonRadius: 12
    readonly property real inkButtonPaddingH: 12
    readonly property real inkPrimaryPaddingH: 16
    readonly property real inkPrimaryTextSize: 13
    readonly property real checkboxSize: 16
    readonly property real checkboxRadius: 3.5
    readonly property real checkboxBorderOpacity: 0.55
    readonly property real checkboxCheckSize: 12
    readonly property real checkboxBarWidth: 8
    readonly property real checkboxBarHeight: 1.75
    readonly property real badgeTextSize: 10
    readonly property real badgeTracking: 0.5
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2
    readonly property real quietBadgeSize: 32
    readonly property real quietBadgeIconSize: 16
    readonly property real linkUnderlineOffset: 1.5
    readonly property real linkUnderlineHeight: 1

    // a list's empty and loading states
    readonly property real emptyStateSpacing: 12
    readonly property real emptyStateIconSize: 32
    readonly property real emptyStateTitleSize: 16
    readonly property real emptyStateMessageSize: 14
    readonly property real emptyStatePaddingH: 16
    readonly property real emptyStatePaddingV: 64
    // pace bar
    readonly property real paceBarHeight: 5
    readonly property real paceBarRadius: 3
    readonly property real paceBarHeroHeight: 10
    readonly property real paceBarHeroRadius: 5
    // The today tick stands out above and below the bar.
    readonly property real paceTickWidth: 2
    readonly property real paceTickHeight: 11
    readonly property real paceTickHeroWidth: 3
    readonly property real paceTickHeroHeight: 18
    readonly property real paceTickRadius: 2
    readonly property int paceBarDuration: 500 * Kit.motionScale

    // filter pills, segmented toggle, hero stat
    readonly property real pillGroupSpacing: 6
    readonly property real pillGroupPaddingV: 4
    readonly property int pillHoverDuration: 150 * Kit.motionScale
    readonly property int segmentDuration: 200 * Kit.motionScale
    readonly property real heroStatSpacing: 6
    readonly property real heroStatLabelSize: 11
    readonly property real heroStatLabelTracking: 1.6
    readonly property real heroStatLargeSize: 40
    readonly property real heroStatLargeTracking: -0.8
    readonly property real heroStatMediumSize: 20
    readonly property real heroStatMinimumScale: 0.6

    // the insights pages: counting figures, placeholders, the loading and pending notes
    readonly property int tweenDuration: 420 * Kit.motionScale
    readonly property real placeholderPulseLow: 0.5
    readonly property real placeholderPulseDuration: 2
    readonly property real loadingNoteSpacing: 6
    readonly property real loadingNoteDotSize: 6
    readonly property real loadingNoteTextSize: 12
    readonly property int loadingNoteFadeDuration: 200 * Kit.motionScale
    readonly property real pendingNoteSpacing: 8
    readonly property real pendingNoteIconSize: 14
    readonly property real pendingNoteTextSize: 14

    // the insights pages' small views: hero label, tone dot, legend key, note row, change chip
    readonly property real insightLabelSize: 11
    readonly property real insightLabelTracking: 1.6
    readonly property real insightDotSize: 10
    readonly property real insightDotFrameWidth: 20
    readonly property real insightDotFrameHeight: 36
    readonly property real legendKeySpacing: 6
    readonly property real legendKeySwatchSize: 10
    readonly property real legendKeySwatchRadius: 3
    readonly property real legendKeyTextSize: 12
    readonly property real noteRowNoteSize: 12
    readonly property real chipTextSize: 10
    readonly property real chipPaddingH: 6
    readonly property real chipPaddingV: 2

    // burn-down chart
    readonly property real chartPlotHeight: 150
    readonly property real chartZeroY: 140
    readonly property real chartTopY: 12
    readonly property real chartLabelGap: 6
    readonly property real chartLabelRowHeight: 15
    readonly property real chartLegendGap: 10
    readonly property real chartLegendTopPadding: 10
    readonly property real chartLegendSpacing: 14
    readonly property real chartLegendSwatchWidth: 14
    readonly property real chartLegendSwatchGap: 6
    readonly property real chartSpendSwatchHeight: 2.5
    readonly property real chartBudgetSwatchHeight: 2
    readonly property real chartLegendTextSize: 11.5
    readonly property real chartLabelTextSize: 10.5
    readonly property real chartBudgetLineWidth: 1.5
    readonly property real chartSpendLineWidth: 2.5
    readonly property real chartTodayLineTop: 10
    readonly property real chartTodayLineBottom: 146
    readonly property real chartDotSize: 9
    readonly property real chartDotRing: 2
    readonly property real chartBadgeTextSize: 11
    readonly property real chartBadgePaddingH: 8
    readonly property real chartBadgePaddingV: 3
    readonly property real chartBadgeRadius: 7
    readonly property real chartBadgeGap: 8
    readonly property real chartBadgeDrop: 14
    readonly property real chartBadgeTintOpacity: 0.2
    readonly property real chartUnderFillOpacity: 0.28
    readonly property real chartOverFillOpacity: 0.35
    readonly property int chartRevealDuration: 700 * Kit.motionScale
    readonly property real chartLoadingRadius: 12
    readonly property real chartLoadingOpacity: 0.7
    readonly property real chartLoadingPulseLow: 0.55
    readonly property real chartLoadingPulseDuration: 1.4
}
