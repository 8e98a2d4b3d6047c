pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The debt page's own colours, each a light and a dark value; the rest are the page kit's.
QtObject {
    readonly property bool dark: Theme.dark

    // The payoff chart's projected interest.
    readonly property color amber: dark ? "#FCD34D" : "#B45309"
    // The chart's read-out card.
    readonly property color panelSurface: dark ? Qt.rgba(0x13 / 255, 0x1C / 255, 0x29 / 255, 0.92)
                                               : Qt.rgba(0xFC / 255, 0xFD / 255, 0xFF / 255, 0.88)
    readonly property color green: dark ? "#6EE7B7" : "#059669"
    readonly property color blue: dark ? "#93C5FD" : "#2563EB"
}
