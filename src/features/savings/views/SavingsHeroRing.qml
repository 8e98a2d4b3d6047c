pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The hero's ring: a track, the arc of the saved share from the top clockwise (a dot at the top
// while nothing is saved), and the percent in the middle.
Item {
    id: ring

    required property real fraction
    required property string label

    property real shownFraction: fraction
    readonly property real line: SavingsMetrics.heroRingLine

    implicitWidth: SavingsMetrics.heroRingSize
    implicitHeight: SavingsMetrics.heroRingSize
    Accessible.ignored: true

    Behavior on shownFraction {
        NumberAnimation {
            duration: SavingsMetrics.heroRingDuration
            easing.type: Easing.OutCubic
        }
    }

    ProgressRing {
        anchors.fill: parent
        value: ring.shownFraction
        lineWidth: ring.line
        trackColor: Theme.page.track
        arcColor: Theme.page.accent
    }

    Rectangle {
        visible: ring.fraction <= 0
        x: (ring.width - width) / 2
        width: ring.line
        height: ring.line
        radius: width / 2
        color: Theme.page.accent
    }

    Text {
        anchors.centerIn: parent
        text: ring.label
        textFormat: Text.PlainText
        color: Theme.page.ink
        font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.heroRingLabelSize / SavingsMetrics.displayDrawnScale,
                                     Font.DemiBold, true)
    }
}
