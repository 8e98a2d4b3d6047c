pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The hero figure counting up from zero to its target once per launch: `played` says a
// count-up already ran in this process, `countUpStarted` marks it. With reduce motion the
// target shows at once.
Item {
    id: countUp

    property real target: 0
    property string suffix
    property color color: Theme.page.ink
    property bool played: false
    property bool reduceMotion: Theme.reduceMotion
    // The figure is ready to be shown; a count-up waits for it.
    property bool ready: true
    // Set once when the figure appears, so a later change of `played` cannot cut the animation.
    property real progress: 0

    readonly property real value: target * progress
    readonly property var parts: DashViewRules.heroAmountParts(value, suffix)
    readonly property bool isCounting: animation.running

    signal countUpStarted()

    implicitWidth: amountText.implicitWidth
    implicitHeight: amountText.implicitHeight

    HeroAmountText {
        id: amountText

        anchors.fill: parent
        whole: countUp.parts.whole
        fraction: countUp.parts.fraction
        color: countUp.color
    }

    NumberAnimation {
        id: animation

        target: countUp
        property: "progress"
        to: 1
        duration: 600
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.33, 1, 0.68, 1, 1, 1]
    }

    QtObject {
        id: _private

        property bool decided: false

        // Once per instance, when the figure is first ready: at its value when a count-up
        // already played, else counting up (at once under reduce motion).
        function begin(): void {
            if (decided || !countUp.ready)
                return;
            decided = true;
            if (countUp.played) {
                countUp.progress = 1;
                return;
            }
            countUp.countUpStarted();
            if (countUp.reduceMotion)
                countUp.progress = 1;
            else
                animation.start();
        }
    }

    onReadyChanged: _private.begin()
    Component.onCompleted: _private.begin()
}
