pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A 32-point square primary button with a check mark, a spinner in its place while busy; busy
// or disabled it dims and does not act. `label` is never shown: it is the tooltip and what
// accessibility reads.
T.AbstractButton {
    id: root

    required property string label
    property bool isDisabled: false
    property bool isBusy: false

    readonly property bool isHovered: hovered

    enabled: !isDisabled && !isBusy
    opacity: enabled ? 1 : Kit.disabledOpacity
    hoverEnabled: true
    padding: 0
    implicitWidth: InboxKitMetrics.iconButtonSize
    implicitHeight: InboxKitMetrics.iconButtonSize
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.text: root.label

    background: Rectangle {
        radius: InboxKitMetrics.controlRadius
        color: InboxPalette.controlPrimary
        opacity: root.isHovered ? InboxKitMetrics.primaryHoverOpacity : 1
    }

    contentItem: Item {
        KitSpinner {
            objectName: "inbox-confirm-spinner"
            anchors.centerIn: parent
            visible: root.isBusy
            tint: InboxPalette.controlPrimaryForeground
        }

        LucideIcon {
            objectName: "inbox-confirm-check"
            anchors.centerIn: parent
            visible: !root.isBusy
            name: "check"
            size: InboxKitMetrics.iconButtonIconSize
            color: InboxPalette.controlPrimaryForeground
            Accessible.ignored: true
        }
    }
}
