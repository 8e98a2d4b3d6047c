pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui

// A square, icon-only button for the actions of a settings list row, with its label as tooltip.
Item {
    id: root

    property string icon
    // Tooltip and accessibility label.
    property string label
    property color tint: Theme.desktop.textSecondary
    property bool isDisabled: false

    signal action()

    readonly property bool isHovered: hover.hovered

    implicitWidth: 36
    implicitHeight: 36
    opacity: isDisabled ? 0.5 : 1

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: {
        if (!root.isDisabled)
            root.action();
    }

    Controls.ToolTip.text: label
    Controls.ToolTip.visible: isHovered && label !== ""
    Controls.ToolTip.delay: 600

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.isHovered ? Theme.control.ghostHoverFill : "transparent"
    }

    LucideIcon {
        anchors.centerIn: parent
        name: root.icon
        size: 16
        color: root.tint
    }

    HoverHandler {
        id: hover

        enabled: !root.isDisabled
    }

    TapHandler {
        enabled: !root.isDisabled
        onTapped: root.action()
    }
}
