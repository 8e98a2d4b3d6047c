pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) of the analytics page's frame: its
// column, the dimming of the chart under the overview, and the header's row.
QtObject {
    // column
    readonly property real maxContentWidth: 1200
    readonly property real sideInset: 24
    readonly property real topInset: 16
    readonly property real bottomInset: 112

    // dimmed while another month loads
    readonly property real dimmedOpacity: 0.5
    readonly property int dimDuration: 300 * Kit.motionScale

    // header
    readonly property real analyticsPageHeaderSpacing: 12
}
