pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The square "more" label of a settings row's menu: a horizontal ellipsis on a rounded square
// that takes the menu hover fill while the pointer is over it. The whole square is the target.
Rectangle {
    id: root

    readonly property bool isHovered: hover.hovered

    implicitWidth: 36
    implicitHeight: 36
    radius: 8
    color: root.isHovered ? Theme.hoverFill : "transparent"

    LucideIcon {
        anchors.centerIn: parent
        name: "more-horizontal"
        size: 16
        color: Theme.desktop.textPrimary
    }

    HoverHandler {
        id: hover
    }
}
