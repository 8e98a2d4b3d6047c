pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A page header's back button: the chevron in a 40-point square with a rounded wash under the
// pointer; a click or Ctrl+[ goes back. Its label is its tooltip and accessible name.
T.AbstractButton {
    id: root

    required property string label

    hoverEnabled: true
    implicitWidth: InboxRulesMetrics.backSize
    implicitHeight: InboxRulesMetrics.backSize
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.delay: InboxRulesMetrics.tooltipDelay
    Controls.ToolTip.text: root.label

    background: Rectangle {
        radius: InboxRulesMetrics.backRadius
        color: root.hovered ? Theme.page.panel : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "chevron-left"
            size: InboxRulesMetrics.backIconSize
            color: Theme.page.link
            Accessible.ignored: true
        }
    }

    Shortcut {
        sequence: "Ctrl+["
        enabled: root.visible && root.enabled
        onActivated: root.clicked()
    }
}
