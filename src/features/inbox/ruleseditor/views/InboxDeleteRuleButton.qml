pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A rule row's delete button: the bin, red under the pointer, or a spinner while the rule is
// being deleted (then dimmed and deaf). Its label is its tooltip and accessible name.
T.AbstractButton {
    id: root

    required property bool isDeleting
    required property string label

    enabled: !root.isDeleting
    hoverEnabled: true
    opacity: root.isDeleting ? InboxRulesMetrics.deletingOpacity : 1
    implicitWidth: InboxRulesMetrics.deleteSize
    implicitHeight: InboxRulesMetrics.deleteSize
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.delay: InboxRulesMetrics.tooltipDelay
    Controls.ToolTip.text: root.label

    background: Rectangle {
        radius: InboxRulesMetrics.deleteRadius
        color: root.hovered ? Theme.page.panel : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            visible: !root.isDeleting
            name: "trash-2"
            size: InboxRulesMetrics.deleteIconSize
            color: root.hovered ? Theme.page.toneColor(PageTone.Negative) : Theme.page.tertiaryText
            Accessible.ignored: true
        }

        KitSpinner {
            objectName: "inbox-delete-rule-spinner"
            anchors.centerIn: parent
            visible: root.isDeleting
        }
    }
}
