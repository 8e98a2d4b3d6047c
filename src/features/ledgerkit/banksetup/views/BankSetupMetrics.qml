pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of a new link's setup: the link picker the accounts
// page's panel shares, and the add-account sheet's setup sheet.
QtObject {
    // link picker
    readonly property real pickerRadius: 12
    readonly property real triggerPaddingH: 12
    readonly property real triggerPaddingV: 10
    readonly property real triggerSpacing: 12
    readonly property real triggerIconSize: 18
    readonly property real iconColumn: 20
    readonly property real chevronSize: 12
    readonly property real lineSpacing: 2
    readonly property real searchPadding: 12
    readonly property real searchMinHeight: 40
    readonly property real listMaxHeight: 256
    readonly property real listPaddingV: 4
    readonly property real scrollBarWidth: 4
    readonly property real headerTracking: 1.2
    readonly property real headerPaddingH: 12
    readonly property real headerPaddingTop: 12
    readonly property real headerPaddingBottom: 4
    readonly property real optionPaddingH: 12
    readonly property real optionPaddingV: 8
    readonly property real optionSpacing: 10
    readonly property real optionIconSize: 15
    readonly property real checkSize: 14
    readonly property real nothingPaddingV: 20
    readonly property int openDuration: 250

    // setup sheet
    readonly property real sheetHeaderTop: 8
    readonly property real bodyPadding: 20
    readonly property real bodySpacing: 22
    readonly property real introSpacing: 8
    readonly property real loadingPaddingV: 24
    readonly property real bankSetupRowSpacing: 10
    readonly property real badgePaddingH: 8
    readonly property real badgePaddingV: 3
    readonly property real badgeMinSpace: 8
    readonly property real errorPaddingH: 20
    readonly property real errorPaddingBottom: 8
    readonly property real badgeFillOpacity: 0.12
}
