pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The square "more" button that labels a settings row's menu: the whole 36-point square takes
// the press, and shows the menu hover fill while the pointer is over it. Tooltips, labels and
// disabled states are the placing section's.
Rectangle {
    id: root

    readonly property bool isHovered: hover.hovered

    implicitWidth: 36
    implicitHeight: 36
    radius: 8
    color: root.isHovered ? Theme.desktop.hoverFill : "transparent"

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
