pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui
import Fenlark.Savings

// A goal's progress as a ring: a faint track, the arc of the share held to 0…1 from the top
// clockwise (in the success colour once full, a spring on each change), and any content in the
// middle.
Item {
    id: ring

    required property real fraction
    required property color tint
    property real lineWidth: SavingsMetrics.detailRingLine
    default property alias center: centerSlot.data

    readonly property real held: isNaN(ring.fraction) ? 0 : Math.max(0, Math.min(1, ring.fraction))
    property real shown: ring.held
    readonly property real radius: (Math.min(width, height) - lineWidth) / 2

    Accessible.ignored: true

    Behavior on shown {
        SpringAnimation {
            spring: SavingsMetrics.ringSpring
            damping: SavingsMetrics.ringDamping
        }
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: Qt.rgba(Theme.textSecondary.r, Theme.textSecondary.g, Theme.textSecondary.b, SavingsMetrics.ringTrackOpacity)
            strokeWidth: ring.lineWidth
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
            strokeColor: ring.shown > 0 ? (ring.held >= 1 ? Theme.positive : ring.tint) : "transparent"
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * ring.shown
            }
        }
    }

    Item {
        id: centerSlot

        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
