pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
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
    readonly property real radius: (width - line) / 2

    implicitWidth: SavingsMetrics.heroRingSize
    implicitHeight: SavingsMetrics.heroRingSize
    Accessible.ignored: true

    Behavior on shownFraction {
        NumberAnimation {
            duration: SavingsMetrics.heroRingDuration
            easing.type: Easing.OutCubic
        }
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.page.track
            strokeWidth: ring.line
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.shownFraction > 0 ? Theme.page.accent : "transparent"
            strokeWidth: ring.line
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * ring.shownFraction
            }
        }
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
