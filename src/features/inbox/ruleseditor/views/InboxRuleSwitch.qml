pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// The rules editor's on/off switch: a capsule in the accent colour when on, with a white knob
// that slides to the on side. The label is for accessibility only.
T.AbstractButton {
    id: root

    required property string label

    checkable: true
    implicitWidth: InboxRulesMetrics.switchWidth
    implicitHeight: InboxRulesMetrics.switchHeight
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.description: root.checked ? qsTr("On") : qsTr("Off")
    Accessible.checkable: true
    Accessible.checked: root.checked

    background: Rectangle {
        radius: height / 2
        color: root.checked ? Theme.page.accent : InboxPalette.neutralTrack
    }

    contentItem: Item {
        Rectangle {
            objectName: "inbox-rule-switch-knob"
            width: InboxRulesMetrics.switchKnob
            height: InboxRulesMetrics.switchKnob
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? InboxRulesMetrics.switchKnobOn : InboxRulesMetrics.switchKnobOff
            color: "white"

            Behavior on x {
                NumberAnimation {
                    duration: InboxRulesMetrics.switchDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
