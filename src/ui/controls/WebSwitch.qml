pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The web-styled on/off switch: a 44 × 24 pill track and a white knob that slides to the
// trailing end when on. The owner keeps the value: a click asks for the opposite through
// `toggled`, and the switch follows `isOn`.
Item {
    id: root

    property bool isOn: false
    property bool isDisabled: false
    // Spoken, never drawn.
    property string label

    signal toggled(bool isOn)

    function toggle(): void {
        if (!isDisabled)
            toggled(!isOn);
    }

    implicitWidth: 44
    implicitHeight: 24
    opacity: isDisabled ? 0.5 : 1

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.description: isOn ? qsTr("On") : qsTr("Off")
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.isOn ? Theme.control.switchOn : Theme.control.switchOff

        Behavior on color {
            ColorAnimation { duration: Kit.hoverDuration; easing.type: Easing.OutQuad }
        }
    }

    Rectangle {
        x: root.isOn ? root.width - width - 2 : 2
        y: 2
        width: 20
        height: 20
        radius: 10
        color: Theme.control.switchKnob
        border.width: 0.5
        border.color: Theme.control.switchKnobBorder

        Behavior on x {
            NumberAnimation { duration: Kit.hoverDuration; easing.type: Easing.OutQuad }
        }
    }

    TapHandler {
        enabled: !root.isDisabled
        onTapped: root.toggle()
    }
}
