pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) of the analytics page's frame: its
// column, the two columns of its overview, the failure notice and the header's row.
QtObject {
    // column
    readonly property real maxContentWidth: 1200
    readonly property real sideInset: 24
    readonly property real topInset: 16
    readonly property real bottomInset: 112
    readonly property real columnSpacing: 48
    readonly property real historyNoteBottomPadding: 12

    // dimmed while another month loads
    readonly property real dimmedOpacity: 0.5
    readonly property int dimDuration: 300 * Kit.motionScale

    // failure notice
    readonly property real failureSpacing: 8
    readonly property real failureVerticalPadding: 24
    readonly property real failureTextSize: 14
    readonly property real retrySize: 14

    // header
    readonly property real headerSpacing: 12
    readonly property real navigatorTextSize: 13

    // stand-ins until the overview's parts are placed
    readonly property real standInHeight: 120
    readonly property real standInRadius: 16
}
