pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the bank-link sheet and of the windows its page opens.
QtObject {
    // sheet
    readonly property real idealWidth: 520
    readonly property real idealHeight: 720
    readonly property real minimumWidth: 480
    readonly property real minimumHeight: 640
    readonly property real radius: 12
    readonly property real borderWidth: 1

    // pop-up window, whatever size its page asked for
    readonly property real popupWidth: 520
    readonly property real popupHeight: 720
}
