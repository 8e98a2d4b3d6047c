pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// A page header's back button: the chevron in a 40-point square with a rounded wash under the
// pointer; a click or Ctrl+[ goes back. Its label is its tooltip and accessible name.
T.AbstractButton {
    id: root

    required property string label

    hoverEnabled: true
    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.delay: 600
    Controls.ToolTip.text: root.label

    background: Rectangle {
        radius: 12
        color: root.hovered ? Theme.page.panel : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "chevron-left"
            size: 20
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
