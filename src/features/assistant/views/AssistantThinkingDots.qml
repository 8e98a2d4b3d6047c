pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// Four dots orbiting and pulsing about the middle of their frame; still where they stood when
// motion is reduced.
Item {
    id: dots

    property bool reduceMotion: Theme.reduceMotion
    readonly property bool moving: dots.visible && !dots.reduceMotion

    objectName: "intelligenceThinkingDots"
    implicitWidth: AssistantMetrics.thinkingDotsWidth
    implicitHeight: AssistantMetrics.thinkingDotsHeight
    Accessible.ignored: true

    onMovingChanged: AssistantThinkingClock.watch(dots.moving)
    Component.onCompleted: {
        _private.stillAt = AssistantThinkingClock.seconds;
        if (dots.moving)
            AssistantThinkingClock.watch(true);
    }
    Component.onDestruction: if (dots.moving) AssistantThinkingClock.watch(false)
    onReduceMotionChanged: if (dots.reduceMotion) _private.stillAt = AssistantThinkingClock.seconds

    QtObject {
        id: _private

        property real stillAt: 0
    }

    AssistantThinkingMotion {
        id: motion

        seconds: dots.reduceMotion ? _private.stillAt : AssistantThinkingClock.seconds
    }

    Repeater {
        model: motion.dots.length

        Rectangle {
            id: dot

            required property int index
            readonly property var frame: motion.dots[dot.index]

            objectName: "intelligenceThinkingDot" + dot.index
            width: dot.frame.size
            height: width
            radius: width / 2
            x: (dots.width - width) / 2 + dot.frame.x
            y: (dots.height - height) / 2 + dot.frame.y
            color: Theme.accent
            scale: dot.frame.scale
            opacity: dot.frame.opacity
        }
    }
}
