pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A spring's progress from 0 towards 1, released afresh by restart(); at rest it is 1. Springs
// are given as the design gives them: response (seconds) and damping fraction. None runs while
// motion is instant or the desktop asks for reduced motion.
QtObject {
    id: spring

    required property real response
    required property real dampingFraction
    readonly property int runDuration: Kit.springDuration(spring.response, spring.dampingFraction)
    property real seconds: spring.runDuration / 1000
    readonly property real progress: Kit.springProgress(spring.seconds, spring.response, spring.dampingFraction)

    // The run came to rest (not when restart() cut it short).
    signal settled()

    property NumberAnimation run: NumberAnimation {
        target: spring
        property: "seconds"
        from: 0
        to: spring.runDuration / 1000
        duration: Theme.reduceMotion ? 0 : spring.runDuration * Kit.motionScale
        onFinished: spring.settled()
    }

    function restart() {
        spring.run.restart();
    }
}
