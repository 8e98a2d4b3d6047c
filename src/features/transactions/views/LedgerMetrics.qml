pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.LedgerKit

// Sizes (points), opacities and timings (milliseconds) of the ledger's views, so that no view
// carries its own numbers. Font sizes are drawn sizes.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // glyphs and chips
    readonly property real chipGlyph: 20
    readonly property real chipSpacing: 6
    readonly property real chipNameSize: 12
    readonly property real searchChipSize: 14
    readonly property real searchChipPaddingH: 12
    readonly property real searchChipPaddingV: 4

    // row
    readonly property real rowPaddingV: 8
    readonly property real rowTopPadding: 2
    readonly property real rowQuestionIcon: 14

    // headers
    readonly property real monthLabelSize: 28
    readonly property real monthLabelTracking: -0.5
    readonly property real monthSummarySize: 12
    readonly property real monthNetSize: 19
    readonly property real monthNetWordSize: 12
    readonly property real monthSpacing: 16
    readonly property real monthNetSpacing: 4
    readonly property real monthPaddingH: 12
    readonly property real monthPaddingTop: 12
    readonly property real monthPaddingBottom: 8
    readonly property real monthFooter: 24
    readonly property real daySize: 12
    readonly property real dayTracking: 1.68
    readonly property real dayPaddingV: 4
    readonly property real dayTopFirst: 8
    readonly property real dayTop: 16

    // summary, notes, footers
    readonly property real summarySize: 14
    readonly property real summaryTotalSize: 16
    readonly property real summarySpacing: 8
    readonly property real summaryInnerSpacing: 6
    readonly property real summaryPaddingV: 10
    readonly property real summarySecondaryOpacity: 0.75
    readonly property real searchHeaderBottom: 24
    readonly property real noteSize: 12
    readonly property real noteIcon: 11
    readonly property real notePaddingV: 12
    readonly property real emptySize: 16
    readonly property real emptyPaddingH: 16
    readonly property real emptyPaddingV: 64
    readonly property real footerSize: 14
    readonly property real footerEndSize: 12
    readonly property real footerPaddingV: 16
    readonly property real failedSpacing: 6
    readonly property real failedPaddingV: 8
    readonly property real outlineHeight: 36
    readonly property real outlinePaddingH: 16
    readonly property real sentinelHeight: 24

    // skeleton
    readonly property real skeletonRadius: 6
    readonly property real skeletonPillRadius: 13
    readonly property real skeletonDim: 0.55
    readonly property real skeletonPulse: 2 // seconds per cycle

    // page
    readonly property real pageMaxWidth: 1152
    readonly property real pagePaddingH: 24
    readonly property real pageBottom: 96
    readonly property real pageBottomWithBar: 192

    // bulk bar
    readonly property real barPadding: 12
    readonly property real barRadius: 16
    readonly property real barMaxWidth: 1024
    readonly property real barTrailing: 84
    readonly property real barShadowRadius: 14
    readonly property real barShadowOpacity: 0.6
    readonly property real barRowSpacing: 8
    readonly property real barBadgeMin: 24
    readonly property real barBadgePaddingH: 8
    readonly property real barButtonHeight: 40
    readonly property real barButtonRadius: 12
    readonly property real barButtonPaddingH: 16
    readonly property real barCategoryMinWidth: 220
    // A narrow page leaves the bar less room than the category button's usual minimum beside the
    // two buttons: the button then takes what is left (its name elides) down to this, so the
    // buttons stay inside the bar.
    readonly property real barCategoryFloorWidth: 120
    readonly property real barCategoryPaddingH: 12
    readonly property real barGhostPaddingH: 10
    readonly property real barExitHeight: 32
    readonly property real barGhostHeight: 36
    readonly property real barLimitTop: 6
    readonly property real barDisabledOpacity: 0.5
    readonly property real barTextSize: 14
    readonly property real barSmallSize: 12
    readonly property int barMotion: 220

    // the filter menus' rows, as the category picker draws them
    readonly property real pickerPadding: CategoryPickerMetrics.padding
    readonly property real pickerRowHeight: CategoryPickerMetrics.rowHeight
    readonly property real pickerRowRadius: CategoryPickerMetrics.rowRadius
    readonly property real pickerSelectedOpacity: CategoryPickerMetrics.selectedOpacity
    readonly property real pickerEntryPadding: CategoryPickerMetrics.entryPadding

    // alert
    readonly property real alertWidth: 360
    readonly property real alertPadding: 20
    readonly property real alertRadius: 14
    readonly property real alertSpacing: 12
    readonly property real alertTitleSize: 16
    readonly property real alertMessageSize: 13
    readonly property real alertScrimOpacity: 0.25

    // header
    readonly property real ledgerHeaderSpacing: 12
    readonly property real headerButtonSpacing: 8
    // The header search at its narrowest, as the page width rule gives it.
    readonly property real searchMinWidth: 160
    readonly property real headerButtonHeight: 32
    readonly property real headerButtonPaddingH: 12
    readonly property real headerButtonRadius: 8
    readonly property real headerIcon: 16
    readonly property real headerTextSize: 13
    readonly property real headerDownloadSize: 36
    readonly property real headerTracking: 0.3
    readonly property int headerHoverDuration: 200

    // filter dropdown
    readonly property real filterRootWidth: 248
    readonly property real filterChecklistWidth: 256
    readonly property real filterTypeWidth: 192
    readonly property real filterDateWidth: 208
    readonly property real filterRowHeight: 32
    readonly property real filterLabelMinHeight: 20
    readonly property real filterBadgeMin: 20
    readonly property real filterBadgeRadius: 6
    readonly property real filterCheckSlot: 24
    readonly property real filterSeparatorGap: 4
    readonly property real filterInset: 4
    readonly property real filterHeaderTracking: 0.6
    readonly property real filterDot: 8
    readonly property real filterBadgeGlyph: 18
    readonly property real filterTriggerSize: 28
    readonly property real filterTriggerHoverScale: 1.05
    readonly property real filterPresetPaddingV: 2
    readonly property real filterPresetHeight: 44

    // panels
    readonly property int datePanelWidth: 520
    readonly property int categoryPanelWidth: 550

    // skeleton placeholders
    readonly property real skeletonMonthTitleWidth: 160
    readonly property real skeletonMonthTitleHeight: 32
    readonly property real skeletonMonthLineWidth: 192
    readonly property real skeletonMonthLineHeight: 12
    readonly property real skeletonMonthSpacing: 6
    readonly property real skeletonNetWidth: 96
    readonly property real skeletonNetHeight: 20
    readonly property real skeletonDayWidth: 112
    readonly property real skeletonDayHeight: 12
    readonly property real skeletonGroupSpacing: 2
    readonly property real skeletonLongBar: 160
    readonly property real skeletonShortBar: 112
    readonly property real skeletonBarHeight: 14
    readonly property real skeletonPillHeight: 26
    readonly property real skeletonPillInline: 112
    readonly property real skeletonPillBelow: 96
    readonly property real skeletonAmountWidth: 64
    readonly property real skeletonAmountHeight: 16
    // The rows of each placeholder day.
    readonly property var skeletonGroups: [3, 4, 2, 3]

    // dropdowns the page opens
    readonly property real dropdownGap: 4
    readonly property real dropdownInset: 4
    readonly property real dropdownRadius: 12
    readonly property real presetLineSpacing: 1
}
