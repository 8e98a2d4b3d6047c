pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A goal's progress as a ring: a faint track, the arc of the share held to 0…1 (in the success
// colour once full, a spring on each change), and any content in the middle.
ProgressRing {
    id: ring

    required property real fraction
    required property color tint

    readonly property real held: isNaN(ring.fraction) ? 0 : Math.max(0, Math.min(1, ring.fraction))
    property real shown: ring.held

    value: ring.shown
    lineWidth: SavingsMetrics.detailRingLine
    trackColor: Qt.rgba(Theme.textSecondary.r, Theme.textSecondary.g, Theme.textSecondary.b, SavingsMetrics.ringTrackOpacity)
    arcColor: ring.held >= 1 ? Theme.positive : ring.tint

    Behavior on shown {
        SpringAnimation {
            spring: SavingsMetrics.ringSpring
            damping: SavingsMetrics.ringDamping
        }
    }
}
