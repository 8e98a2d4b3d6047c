pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The account side panel's colours that the accounts page's palette does not carry; each
// switches with the appearance.
QtObject {
    readonly property bool dark: Theme.dark

    readonly property color headerBar: dark ? Qt.rgba(15 / 255, 23 / 255, 35 / 255, 0.81) : Qt.rgba(247 / 255, 249 / 255, 252 / 255, 0.79)
    readonly property color raisedFill: dark ? Qt.rgba(43 / 255, 55 / 255, 74 / 255, 0.92) : "#FFFFFF"
    readonly property color panelSurface: dark ? Qt.rgba(19 / 255, 28 / 255, 41 / 255, 0.92) : Qt.rgba(252 / 255, 253 / 255, 1, 0.88)
    readonly property color panelBackground: dark ? "#0F1723" : "#FAFBFD"
    readonly property color categoryGray: "#8E8E93"
}
