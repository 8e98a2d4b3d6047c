pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// Collapses the sidebar to its icon strip and expands it again.
T.AbstractButton {
    id: button

    required property bool isCollapsed

    objectName: "sidebar-collapse"
    hoverEnabled: true
    implicitWidth: isCollapsed ? 48 : 224
    implicitHeight: 36
    Accessible.role: Accessible.Button
    Accessible.name: isCollapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")
    background: SidebarRowBackground {
        isHovered: button.hovered
    }

    // Beside the button, as the sidebar rows' are.
    Controls.ToolTip {
        id: tip

        x: button.width + 8
        y: (button.height - height) / 2
        text: qsTr("Expand sidebar")
    }

    Timer {
        interval: 600
        running: button.hovered && button.isCollapsed
        onTriggered: tip.open()
    }

    onHoveredChanged: {
        if (!button.hovered)
            tip.close();
    }

    Item {
        anchors.fill: parent
        clip: true

        LucideIcon {
            id: chevron

            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-left"
            size: 16
            rotation: button.isCollapsed ? 180 : 0
            color: button.hovered ? Theme.shell.textPrimary : Theme.shell.textSecondary

            Behavior on rotation {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
            }
        }

        Text {
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Collapse")
            textFormat: Text.PlainText
            font: Theme.manrope(13.76, Font.Medium)
            color: chevron.color
            opacity: button.isCollapsed ? 0 : 1
        }
    }
}
