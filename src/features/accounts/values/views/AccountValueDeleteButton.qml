pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// A value's trash button: red on its wash while hovered, dimmed when the value may not go, with
// the reason as its help text.
T.AbstractButton {
    id: button

    required property bool isEnabled
    required property string tooltip
    required property string label

    enabled: isEnabled
    hoverEnabled: true
    opacity: isEnabled ? 1 : AccountValuesMetrics.deleteDisabledOpacity
    implicitWidth: AccountValuesMetrics.deleteFrame
    implicitHeight: AccountValuesMetrics.deleteFrame
    Accessible.role: Accessible.Button
    Accessible.name: label
    Controls.ToolTip.visible: hover.hovered && tooltip !== ""
    Controls.ToolTip.text: tooltip

    // Hover is read by a handler so a disabled button still shows why.
    HoverHandler {
        id: hover
    }

    background: Rectangle {
        radius: AccountValuesMetrics.deleteRadius
        color: button.hovered && button.isEnabled ? AccountsPalette.negativeFill : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "trash-2"
            size: AccountValuesMetrics.deleteIconSize
            color: button.hovered && button.isEnabled ? AccountsPalette.negative : AccountsPalette.inkSecondary
        }
    }
}
