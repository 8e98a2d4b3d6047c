pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The embedded transaction feed's own sizes: header insets and opacities, and the columns of its
// compact rows (the rows' own sizes are the row's).
QtObject {
    // month header
    readonly property real monthPaddingH: 4
    readonly property real monthPaddingTop: 22
    readonly property real monthPaddingBottom: 11
    // day header
    readonly property real dayPaddingTop: 12
    readonly property real dayPaddingBottom: 6
    readonly property real dayOpacity: 0.78
    // row columns
    readonly property real categoryWideWidth: 150
    readonly property real categoryNarrowWidth: 96
    readonly property real amountWidth: 84
}
