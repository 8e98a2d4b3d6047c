pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A goal's progress as a thin capsule: the share held to 0…1, in the success colour once full.
Item {
    id: bar

    required property real fraction
    required property color tint
    // Held to 0…1; not a number draws empty.
    readonly property real shown: isNaN(bar.fraction) ? 0 : Math.max(0, Math.min(1, bar.fraction))

    implicitHeight: SavingsMetrics.barHeight
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.cardFill
    }

    Rectangle {
        width: parent.width * bar.shown
        height: parent.height
        radius: height / 2
        color: bar.shown >= 1 ? Theme.positive : bar.tint
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: Kit.hairlineWidth
        border.color: Qt.rgba(Theme.hairline.r, Theme.hairline.g, Theme.hairline.b, Theme.hairline.a * SavingsMetrics.outlineOpacity)
    }
}
