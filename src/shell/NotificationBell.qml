pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// The header's bell with the count of unread notifications. Its anchor places the
// notification centre below it; the circle stays lit while that dropdown is open.
T.AbstractButton {
    id: button

    property int unreadCount: 0
    readonly property ScreenAnchor anchor: bellAnchor
    readonly property bool isOpen: DropdownPresenter.openAnchor === bellAnchor

    objectName: "shell-bell"
    hoverEnabled: true
    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Notifications")
    // Not while its own popover is open: the tooltip would be drawn under it.
    Controls.ToolTip.visible: hovered && !isOpen
    Controls.ToolTip.text: unreadCount > 0 ? qsTr("Notifications — %1 unread").arg(unreadCount) : qsTr("Notifications")
    Controls.ToolTip.delay: 600

    ScreenAnchor {
        id: bellAnchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: bellAnchor
    }

    background: Rectangle {
        radius: 22
        color: button.hovered || button.isOpen ? Theme.cardFill : Theme.surface
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "bell"
            size: 18
            color: Theme.textPrimary
        }
    }

    Rectangle {
        visible: button.unreadCount >= 1
        x: button.width - width / 2 - 4 + 4
        y: -4 - 2
        width: Math.max(18, badgeText.implicitWidth + 8) + 4
        height: 22
        radius: 11
        color: Theme.shell.windowBackground

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 4
            height: 18
            radius: 9
            color: Theme.shell.badgeRed

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: button.unreadCount < 100 ? String(button.unreadCount) : "99+"
                textFormat: Text.PlainText
                font: Theme.manrope(10, Font.Bold)
                color: "white"
            }
        }
    }
}
