pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The time every thinking indicator is drawn at, so that all on screen move in step and one
// shown mid-cycle starts mid-cycle. It runs only while an indicator that moves is shown, and
// not at all while motion is instant.
QtObject {
    id: clock

    property int watchers: 0
    property real seconds: 0

    readonly property AssistantThinkingMotion cycle: AssistantThinkingMotion {}

    readonly property NumberAnimation run: NumberAnimation {
        target: clock
        property: "seconds"
        from: 0
        to: clock.cycle.cycle
        duration: clock.cycle.cycle * 1000
        loops: Animation.Infinite
        running: Kit.motionScale > 0
        paused: Kit.motionScale > 0 && clock.watchers <= 0
    }

    // An indicator that moves comes (true) or goes (false).
    function watch(moving: bool) {
        clock.watchers += moving ? 1 : -1;
    }
}
