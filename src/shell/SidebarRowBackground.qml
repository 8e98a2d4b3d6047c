pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The rounded background of sidebar rows: the active gradient with its border, the hover fill,
// or nothing. Active wins over hover.
Rectangle {
    id: root

    property bool isActive: false
    property bool isHovered: false

    radius: 12
    color: isActive || !isHovered ? "transparent" : Theme.surface
    border.width: isActive ? 1 : 0
    border.color: Theme.shell.activeBorder
    gradient: isActive ? activeGradient : null

    Gradient {
        id: activeGradient

        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.shell.activeGradientStart }
        GradientStop { position: 1; color: Theme.shell.activeGradientEnd }
    }
}
