pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings of the month close's views.
QtObject {
    // screen
    readonly property real screenBottomInset: 32
    readonly property real placeholderHeight: 160
    readonly property real placeholderReducedOpacity: 0.7
    readonly property real pulseLow: 0.55
    readonly property real pulseSeconds: 1.8

    // month bar
    readonly property real monthBarPadding: 4
    readonly property real monthButtonSize: 32
    readonly property real monthButtonReach: 6
    readonly property real monthChevronSize: 13
    readonly property real monthTitleWidth: 150

    // cards
    readonly property real detailSpacing: 14
    readonly property real fieldPaddingH: 12
    readonly property real fieldPaddingV: 10
    readonly property real buttonPaddingV: 12
    readonly property real sectionTracking: 1.4
    readonly property real badgeSize: 11
    readonly property real headlineSymbolSize: 17

    // summary
    readonly property real summaryPadding: 4
    readonly property real pencilBox: 24
    readonly property real pencilSymbolSize: 11
    readonly property real pencilReach: 10
    readonly property real draftWidth: 110
    readonly property real saveSize: 12
    readonly property real lockSymbolSize: 13

    // rows
    readonly property real rowMarkWidth: 22
    readonly property real rowMarkSize: 19
    readonly property real rowDayWidth: 44
    readonly property real rowPaddingH: 12
    readonly property real rowPaddingV: 10
    readonly property real rowGap: 6
    readonly property real rowLockedOpacity: 0.7
    readonly property real amountMinimumScale: 0.75
}
