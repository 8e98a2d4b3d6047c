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
    implicitWidth: IntelligenceMetrics.thinkingDotsWidth
    implicitHeight: IntelligenceMetrics.thinkingDotsHeight
    Accessible.ignored: true

    onMovingChanged: IntelligenceThinkingClock.watch(dots.moving)
    Component.onCompleted: {
        _private.stillAt = IntelligenceThinkingClock.seconds;
        if (dots.moving)
            IntelligenceThinkingClock.watch(true);
    }
    Component.onDestruction: if (dots.moving) IntelligenceThinkingClock.watch(false)
    onReduceMotionChanged: if (dots.reduceMotion) _private.stillAt = IntelligenceThinkingClock.seconds

    QtObject {
        id: _private

        property real stillAt: 0
    }

    IntelligenceThinkingMotion {
        id: motion

        seconds: dots.reduceMotion ? _private.stillAt : IntelligenceThinkingClock.seconds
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
