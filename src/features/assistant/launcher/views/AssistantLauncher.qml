pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Assistant

// The floating round button that opens the assistant, with the count of its unread replies.
T.AbstractButton {
    id: button

    required property AssistantLauncherHost host
    property bool animates: true

    objectName: "shell-assistant-launcher"
    hoverEnabled: true
    implicitWidth: 52
    implicitHeight: 52
    Accessible.role: Accessible.Button
    Accessible.name: host.accessibilityLabel
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.text: qsTr("Ask Fenlark Intelligence")
    Controls.ToolTip.delay: 600
    onClicked: {
        DropdownPresenter.dismiss();
        button.host.openAssistant();
    }

    background: LauncherSurface {}

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "sparkles"
            size: 22
            stroke: LucideIconImage.Standard
            color: Theme.accent
        }
    }

    // The circle is the hit area.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = button.width / 2;
            const dx = point.x - r;
            const dy = point.y - r;
            return dx * dx + dy * dy <= r * r;
        }
    }

    LauncherUnreadBadge {
        objectName: "shell-assistant-launcher-badge"
        x: button.width - width + 4
        y: -4
        count: button.host.unreadCount
        text: button.host.badgeText
        animates: button.animates
    }
}
