pragma ComponentBehavior: Bound

import QtQuick

// A trend bar: rounded top corners on a square foot, optionally outlined along the same edge
// (the stroke centred on it). Plain rectangles whose rounded feet are clipped off: cheaper than
// a shape per month, and drawn the same by every renderer. The corners shrink to fit the short
// stubs of months without spending.
Item {
    id: bar

    required property color fill
    required property real radius
    property color outline: "transparent"
    property real outlineWidth: 0

    readonly property real corner: Math.max(0, Math.min(bar.radius, bar.width / 2, bar.height))

    Item {
        width: bar.width
        height: bar.height
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + bar.corner
            radius: bar.corner
            color: bar.fill
        }
    }

    Item {
        readonly property real half: bar.outlineWidth / 2

        x: -half
        y: -half
        width: bar.width + bar.outlineWidth
        height: bar.height + bar.outlineWidth
        clip: true
        visible: bar.outlineWidth > 0

        Rectangle {
            width: parent.width
            height: parent.height + bar.corner + parent.half
            radius: bar.corner + parent.half
            color: "transparent"
            border.color: bar.outline
            border.width: bar.outlineWidth
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: bar.outlineWidth
            color: bar.outline
        }
    }
}
