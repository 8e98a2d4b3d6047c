pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the import page and its details, so that its views carry no numbers of
// their own.
QtObject {
    // page
    readonly property real pagePadding: 16
    readonly property real pageBottomPadding: 28
    readonly property real importSectionSpacing: 4
    readonly property real footerTopPadding: 6
    readonly property real footerPaddingH: 4

    // cards and rows
    readonly property real rowPaddingH: 14
    readonly property real rowPaddingV: 11
    readonly property real rowMinHeight: 44
    readonly property real rowSymbolSize: 15
    readonly property real rowDisabledOpacity: 0.45
    readonly property real rowPressedOpacity: 0.85
    readonly property real pickerPaddingV: 8

    // error lines
    readonly property real errorLineSpacing: 6
    readonly property real errorSymbolSize: 12
    readonly property real errorLinesPaddingV: 4

    // new categories
    readonly property real categoryIconGap: 10
    readonly property real categoryLineSpacing: 2
    readonly property real categorySymbolSize: 16

    // history rows
    readonly property real historyIconFrame: 30
    readonly property real historySymbolSize: 14
    readonly property real historyLineSpacing: 3
    readonly property real chevronSize: 11
    readonly property real spinnerSize: 14

    // details panel's top bar
    readonly property real doneBarMinHeight: 48
    readonly property real doneBarPaddingH: 20
    readonly property real doneBarSpacing: 12

    // share sheet
    readonly property real sheetRadius: 14
}
