pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A linear bar showing `value` out of 1 in `tint`. Decoration only: hidden from accessibility.
Item {
    id: bar

    required property real value
    required property color tint

    implicitHeight: WelcomeMetrics.progressHeight
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.textSecondary, WelcomeMetrics.progressTrackOpacity)
    }

    Rectangle {
        width: bar.width * Math.max(0, Math.min(1, bar.value))
        height: parent.height
        radius: height / 2
        color: bar.tint
    }
}
