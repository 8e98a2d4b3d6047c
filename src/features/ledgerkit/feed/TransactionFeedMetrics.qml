pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The embedded transaction feed's own sizes: header and row insets, the category column, the
// amount box, the tag chips and the opacities of dimmed parts.
QtObject {
    // month header
    readonly property real monthPaddingH: 4
    readonly property real monthPaddingTop: 22
    readonly property real monthPaddingBottom: 11
    // day header
    readonly property real dayPaddingTop: 12
    readonly property real dayPaddingBottom: 6
    readonly property real dayOpacity: 0.78
    // row
    readonly property real transactionFeedRowSpacing: 9
    readonly property real rowPaddingH: 4
    readonly property real rowPaddingV: 9
    readonly property real dimmedRowOpacity: 0.5
    readonly property real circleSize: 17
    readonly property real circleOpacity: 0.5
    readonly property real circleDimmedOpacity: 0.2
    readonly property real titleBlockSpacing: 2
    readonly property real titleLineSpacing: 4
    readonly property real questionSize: 10
    readonly property real noteOpacity: 0.88
    readonly property real splitSpacing: 5
    readonly property real categoryWideWidth: 150
    readonly property real categoryNarrowWidth: 96
    readonly property real pillNameWideWidth: 116
    readonly property real pillNameNarrowWidth: 62
    readonly property real amountWidth: 84
    readonly property real amountMinimumScale: 0.7
    // tag chips
    readonly property real tagsSpacing: 5
    readonly property real tagSpacing: 4
    readonly property real tagDot: 6
    readonly property real tagPaddingH: 6
    readonly property real tagPaddingV: 2
}
