pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A 16-point checkbox that reports clicks and does not toggle itself: filled with the accent and
// marked with a check (on) or a bar (mixed), else the panel fill inside a grey border.
T.AbstractButton {
    id: root

    property bool isOn: false
    property bool isMixed: false
    property bool isDisabled: false
    required property string label

    readonly property int mark: PageKitRules.checkboxMark(isOn, isMixed)
    readonly property bool isFilled: mark !== PageKitRules.None

    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    padding: 0
    implicitWidth: PageMetrics.checkboxSize
    implicitHeight: PageMetrics.checkboxSize
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.description: PageKitRules.checkboxValue(root.isOn, root.isMixed)

    background: Rectangle {
        objectName: "page-checkbox-box"
        radius: PageMetrics.checkboxRadius
        color: root.isFilled ? Theme.page.accent : Theme.page.panel
        border.width: Kit.hairlineWidth
        border.color: root.isFilled ? Theme.page.accent : Qt.alpha(Theme.textSecondary, PageMetrics.checkboxBorderOpacity)
    }

    contentItem: Item {
        LucideIcon {
            objectName: "page-checkbox-check"
            anchors.centerIn: parent
            visible: root.mark === PageKitRules.Check
            name: "check"
            size: PageMetrics.checkboxCheckSize
            color: Theme.confirmLabelOnFill
            Accessible.ignored: true
        }

        Rectangle {
            objectName: "page-checkbox-bar"
            anchors.centerIn: parent
            visible: root.mark === PageKitRules.Bar
            width: PageMetrics.checkboxBarWidth
            height: PageMetrics.checkboxBarHeight
            color: Theme.confirmLabelOnFill
        }
    }
}
