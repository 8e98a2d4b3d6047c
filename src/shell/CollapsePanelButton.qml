pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// Hides a transaction panel without discarding what was typed; the resume button brings it back.
T.AbstractButton {
    id: button

    hoverEnabled: true
    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Collapse transaction panel")
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.text: qsTr("Collapse without discarding your changes")
    Controls.ToolTip.delay: 600

    background: Rectangle {
        radius: 12
        color: button.hovered ? Theme.surface : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "panel-right-close"
            size: 16
            color: Theme.textSecondary
        }
    }
}
