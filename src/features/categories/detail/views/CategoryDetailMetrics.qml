pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points) and timings (milliseconds) of the category panel's views, so that no view
// carries its own numbers. Each section keeps its own block.
QtObject {
    // frame
    readonly property real headerMinHeight: 56
    readonly property real headerPaddingH: 16
    readonly property real headerPaddingV: 10
    readonly property real headerFillOpacity: 0.88
    readonly property real contentPadding: 24
    readonly property real contentSpacing: 16
    readonly property real groupBlockSpacing: 8
    readonly property real summarySpacing: 4
    readonly property real budgetCardSpacing: 10
    readonly property real trendCardSpacing: 12
    readonly property real nestedColumnWidth: 520

    // error row
    readonly property real errorRowSpacing: 4

    // header
    readonly property real iconButtonSize: 32
    readonly property real iconButtonRadius: 8
    readonly property real iconEmojiSize: 24
    readonly property real iconDotSize: 12
    readonly property real categoryDetailTitleSize: 18
    readonly property real headerActionSpacing: 4
    readonly property int headerTooltipDelay: 600
    readonly property real headerMenuWidth: 200
    readonly property real groupPickerSpacing: 10
    readonly property real groupPickerSymbolSize: 15
    readonly property real groupPickerChevronSize: 12
    readonly property real groupPickerMenuWidth: 240
    readonly property real pickerInset: 20

    // budget
    readonly property real summaryPlaceholderInsetV: 2
    readonly property real summaryPlaceholderRadius: 4
    readonly property real summaryPlaceholderOpacity: 0.16
    readonly property real budgetEditorSpacing: 6
    readonly property real budgetAmountSize: 22
    readonly property real budgetAmountTracking: -0.3
    readonly property real budgetAmountMinimumScale: 0.6
    readonly property real budgetUnderlineGap: 4
    readonly property real budgetUnderlineWidth: 1
    readonly property real budgetFieldUnderlineWidth: 1.5
    readonly property real budgetUnderlineDash: 5
    readonly property real budgetUnderlineDashGap: 4
    readonly property real budgetUnderlineOpacity: 0.35
    readonly property real budgetFieldUnderlineFocusedOpacity: 0.85
    readonly property real budgetFieldUnderlineOpacity: 0.45
    readonly property real budgetSavePaddingH: 16
    readonly property real budgetSavePaddingV: 8
    readonly property real rolloverToggleLineSpacing: 3
    readonly property real rolloverControlSpacing: 12
    readonly property real rolloverRowSpacing: 7
    readonly property real rolloverRowGap: 8
    readonly property real fieldSelectionOpacity: 0.3

    // trend
    readonly property real trendContentInset: 12
    readonly property real trendSpinnerHeight: 180
    readonly property real trendChartTopPadding: 6
    readonly property real trendChartSidePadding: 24
    readonly property real trendBarWidth: 35
    readonly property real trendBarGap: 4
    readonly property real trendBarRadius: 4
    readonly property real trendSelectedStroke: 2
    readonly property real trendColumnSpacing: 4
    readonly property real trendLabelSpacing: 1
    // The label box is this much wider than a bar and this much lower than the label area.
    readonly property real trendLabelExtraWidth: 2
    readonly property real trendLabelInset: 6
    readonly property real trendYearSize: 9
    readonly property real trendYearOpacity: 0.9
    readonly property real trendLabelRingRadius: 7
    readonly property real trendLabelRingStroke: 1.5
    readonly property real trendBudgetLineThickness: 2
    readonly property real trendPillPaddingH: 7
    readonly property real trendPillPaddingV: 3
    readonly property real trendPillRadius: 6
    readonly property real trendPillTrailing: 8
    readonly property int trendJumpDuration: 300 * Kit.motionScale

    // transactions
    readonly property real listRuleGap: 14
    // The feed starts this much above its slot, taking back its first month header's top inset.
    readonly property real feedLift: 22
    readonly property real loadingRowPadding: 12
    readonly property real loadingRowSpacing: 10
    readonly property real footerErrorGap: 12
    readonly property real emptyMinHeight: 160
    readonly property real emptySpacing: 4
    readonly property int placeholderCount: 8
    readonly property real placeholderHeight: 40
    readonly property real placeholderSpacing: 8
    readonly property real placeholderRadius: 10
    readonly property real placeholderFillOpacity: 0.55
    readonly property real placeholderStrokeOpacity: 0.6
}
