pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes

// A share as a ring: a full track and the arc of `value` (0…1, as the caller animates it) from
// the top clockwise with round ends; no arc at all at 0. What it is given sits in the middle.
Item {
    id: ring

    property real value: 0
    property real lineWidth: 1
    property color trackColor: "transparent"
    property color arcColor: "transparent"
    default property alias center: centerSlot.data

    readonly property real radius: (Math.min(width, height) - lineWidth) / 2

    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.trackColor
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
            strokeColor: ring.value > 0 ? ring.arcColor : "transparent"
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * ring.value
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
