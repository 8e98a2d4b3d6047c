pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The debt page's own colours, each a light and a dark value; the rest are the page kit's.
QtObject {
    readonly property bool dark: Theme.dark

    // The payoff chart's projected interest.
    readonly property color amber: dark ? "#FCD34D" : "#B45309"
    // The chart's read-out card: opaque, so that the lines under it never read through its text.
    readonly property color panelSurface: dark ? "#131C29" : "#FCFDFF"
    readonly property color green: dark ? "#6EE7B7" : "#059669"
    readonly property color blue: dark ? "#93C5FD" : "#2563EB"
}
