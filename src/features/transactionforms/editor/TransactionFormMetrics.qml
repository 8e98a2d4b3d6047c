pragma Singleton

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the transaction forms: the header bar of
// a screen pushed over a form, and the forms' motion. Constant; the views carry no numbers.
QtObject {
    // header bar of a pushed screen
    readonly property real sheetHeaderPaddingH: 20
    readonly property real sheetHeaderMinHeight: 48
    readonly property real sheetHeaderSpacing: 12
    readonly property real sheetHeaderTitleSize: 17

    // a form card: its corners, inner space, and the rim's accent while its list is open
    readonly property real cardRadius: 16
    readonly property real cardPadding: 14
    readonly property real openRimOpacity: 0.38

    // The sections around an open category list: dimmed to this opacity, eased out.
    readonly property real dimmedOpacity: 0.45
    readonly property int dimDuration: 250
    // The new transaction's switch between a regular transaction and a transfer or payment,
    // eased out.
    readonly property int modeSwitchDuration: 200
}
