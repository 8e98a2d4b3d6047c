pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the ledger's shared sheets and feed: the tag picker, the date range sheet,
// the split section and the feed list. Constant; the views carry no numbers of their own.
QtObject {
    // sheets
    readonly property real sheetInset: 16
    readonly property real sheetTopInset: 14
    readonly property real sheetBottomInset: 28
    readonly property real ledgerSheetSectionSpacing: 22
    readonly property real sectionLabelGap: 8
    readonly property real ledgerSheetCardRadius: 13
    readonly property real cardInset: 12
    readonly property real chipSpacing: 8
    readonly property real chipInsetH: 12
    readonly property real chipInsetV: 8
    readonly property real dateRowInsetV: 8
    readonly property real dateTitleWidth: 44
    readonly property real dividerOpacity: 0.55
    readonly property real clearIconOpacity: 0.72
    readonly property real iconSize: 14
    readonly property real clearIconSize: 16
    readonly property real ledgerSheetRowSpacing: 8

    // tag picker
    readonly property real tagHeaderSpacing: 10
    readonly property real tagCreateRadius: 12
    readonly property real tagCreateInset: 12
    readonly property real swatchSize: 22
    readonly property real swatchSpacing: 10
    readonly property real swatchRingWidth: 2
    readonly property real swatchRingGap: 3
    readonly property real tagRowInsetH: 16
    readonly property real tagRowInsetV: 12
    readonly property real tagDotSize: 10
    readonly property real tagDividerIndent: 42
    readonly property real tagCheckSize: 18
    readonly property real tagUncheckedOpacity: 0.45
    readonly property real emptyStateInsetV: 28
    readonly property real emptyIconSize: 22

    // split section
    readonly property real splitSpacing: 10
    readonly property real splitInset: 12
    readonly property real splitRadius: 12
    readonly property real splitFieldHeight: 40
    readonly property real splitAmountWidth: 92
    readonly property real splitRemoveSize: 32
    readonly property real splitBadgeSize: 22
    readonly property real splitAddRadius: 11
    readonly property real splitAddInsetV: 12

    // feed
    readonly property real monthInsetTop: 22
    readonly property real monthInsetBottom: 11
    readonly property real dayInsetTop: 12
    readonly property real dayInsetBottom: 6
    readonly property real dayOpacity: 0.78
    readonly property real feedInsetH: 4
    readonly property real rowInsetV: 9
    readonly property real rowSpacing9: 9
    readonly property real amountWidth: 84
    readonly property real unselectableOpacity: 0.5
    readonly property real circleSelectableOpacity: 0.5
    readonly property real circleUnselectableOpacity: 0.2
    readonly property real noteOpacity: 0.88
    readonly property real chipDotSize: 6
    readonly property real chipInsetHSmall: 6
    readonly property real chipInsetVSmall: 2
    readonly property real footerInsetV: 14
    readonly property real footerSpacing: 10
    readonly property real titleBlockSpacing: 2
    readonly property real titleLineSpacing: 4
    readonly property real splitLineSpacing: 5
    readonly property real chipRowSpacing: 5
    readonly property real chipContentSpacing: 4
    readonly property real questionIconSize: 12
    readonly property real amountMinimumPixelSize: 9
}
