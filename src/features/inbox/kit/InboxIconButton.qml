pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A 32-point square icon button: the icon in the secondary text colour, in ink over the control
// fill while hovered or active (an active button looks hovered all the time). The tooltip is
// `tooltip`, else `label`; `label` is what accessibility reads.
T.AbstractButton {
    id: root

    required property string iconName
    required property string label
    property string tooltip
    property bool isActive: false
    property bool isDisabled: false

    readonly property bool isHovered: hovered
    readonly property bool isLit: isHovered || isActive

    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    padding: 0
    implicitWidth: InboxKitMetrics.iconButtonSize
    implicitHeight: InboxKitMetrics.iconButtonSize
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.text: InboxKitRules.iconButtonTooltip(root.tooltip, root.label)

    background: Rectangle {
        objectName: "inbox-icon-button-fill"
        radius: InboxKitMetrics.controlRadius
        color: root.isLit ? InboxPalette.surface : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: InboxKitMetrics.iconButtonIconSize
            color: root.isLit ? InboxPalette.ink : InboxPalette.textSecondary
            Accessible.ignored: true
        }
    }
}
