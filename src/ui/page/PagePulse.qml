pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The loading pulse: fades `target` from full opacity to `low` and back, one cycle every
// `duration` seconds, for as long as it is shown. Under reduced motion the target stays opaque.
// Declared inside the item it pulses: PagePulse { target: parent; low: 0.55; duration: 1.4 }.
SequentialAnimation {
    id: pulse

    required property Item target
    property real low: 0.55
    property real duration: 1.4
    property bool reduceMotion: Theme.reduceMotion
    readonly property bool dimmed: running

    loops: Animation.Infinite
    running: pulse.target !== null && pulse.target.visible && !pulse.reduceMotion
    // A pulse stopped midway finishes its cycle, so the target is left opaque.
    alwaysRunToEnd: true

    NumberAnimation {
        target: pulse.target
        property: "opacity"
        from: 1
        to: pulse.low
        duration: pulse.duration * 500
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeInOut
    }
    NumberAnimation {
        target: pulse.target
        property: "opacity"
        from: pulse.low
        to: 1
        duration: pulse.duration * 500
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeInOut
    }
}
