pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A 16-point checkbox that reports clicks and does not toggle itself: filled with the accent and
// marked with a check (on) or a bar (mixed), else the control fill inside a grey border.
T.AbstractButton {
    id: root

    property bool isOn: false
    property bool isMixed: false
    property bool isDisabled: false
    required property string label

    readonly property int mark: InboxKitRules.checkboxMark(isOn, isMixed)
    readonly property bool isFilled: mark !== InboxKitRules.None

    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    padding: 0
    implicitWidth: InboxKitMetrics.checkboxSize
    implicitHeight: InboxKitMetrics.checkboxSize
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.description: InboxKitRules.checkboxValue(root.isOn, root.isMixed)

    background: Rectangle {
        objectName: "inbox-checkbox-box"
        radius: InboxKitMetrics.checkboxRadius
        color: root.isFilled ? InboxPalette.accent : InboxPalette.surface
        border.width: InboxKitMetrics.checkboxBorderWidth
        border.color: root.isFilled ? InboxPalette.accent
                                    : Qt.alpha(InboxPalette.textSecondary, InboxKitMetrics.checkboxBorderOpacity)
    }

    contentItem: Item {
        LucideIcon {
            objectName: "inbox-checkbox-check"
            anchors.centerIn: parent
            visible: root.mark === InboxKitRules.Check
            name: "check"
            size: InboxKitMetrics.checkboxCheckSize
            color: InboxPalette.onFill
            Accessible.ignored: true
        }

        Rectangle {
            objectName: "inbox-checkbox-bar"
            anchors.centerIn: parent
            visible: root.mark === InboxKitRules.Bar
            width: InboxKitMetrics.checkboxBarWidth
            height: InboxKitMetrics.checkboxBarHeight
            color: InboxPalette.onFill
        }
    }
}
