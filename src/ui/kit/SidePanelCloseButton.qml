pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// The close button of a side panel: a plain 32-point button with hover feedback, tooltip and
// accessible name "Close". Panels that offer no close action leave it hidden.
T.AbstractButton {
    id: button

    hoverEnabled: true
    implicitWidth: Kit.panelCloseButtonSize
    implicitHeight: Kit.panelCloseButtonSize
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.text: qsTr("Close")
    Controls.ToolTip.delay: 600

    background: Rectangle {
        radius: Kit.panelCloseRadius
        color: button.hovered ? Theme.cardFill : "transparent"
    }

    contentItem: Item {
        KitSymbol {
            anchors.centerIn: parent
            name: "x"
            size: Kit.panelCloseSymbolSize
            tint: button.hovered ? Theme.textPrimary : Theme.textSecondary
        }
    }
}
