pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of the category panel's views, so that no view
// carries its own numbers. Each section keeps its own block.
QtObject {
    // frame
    readonly property real headerMinHeight: 56
    readonly property real headerPaddingH: 16
    readonly property real headerPaddingV: 10
    readonly property real headerSpacing: 8
    readonly property real headerFillOpacity: 0.88
    readonly property real contentPadding: 24
    readonly property real contentSpacing: 16
    readonly property real groupBlockSpacing: 8
    readonly property real summarySpacing: 4
    readonly property real budgetCardSpacing: 10
    readonly property real trendCardSpacing: 12
    readonly property real cardPadding: 16
    readonly property real cardRadius: 16
    readonly property real nestedColumnWidth: 520

    // error row
    readonly property real errorRowSpacing: 4

    // header
    readonly property real iconButtonSize: 32
    readonly property real iconButtonRadius: 8
    readonly property real iconEmojiSize: 24
    readonly property real iconDotSize: 12
    readonly property real titleSize: 18
    readonly property real headerActionSpacing: 4
    readonly property int headerTooltipDelay: 600
    readonly property real headerMenuWidth: 200
    readonly property real groupPickerSpacing: 10
    readonly property real groupPickerSymbolSize: 15
    readonly property real groupPickerChevronSize: 12
    readonly property real groupPickerMenuWidth: 240
    readonly property real pickerInset: 20

    // budget

    // trend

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
