pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes

// A trend bar: rounded top corners on a square foot, optionally outlined along the same edge.
// The corners shrink to fit the short stubs of months without spending.
Shape {
    id: bar

    required property color fill
    required property real radius
    property color outline: "transparent"
    property real outlineWidth: 0

    readonly property real corner: Math.max(0, Math.min(bar.radius, bar.width / 2, bar.height))

    ShapePath {
        fillColor: bar.fill
        strokeColor: bar.outline
        strokeWidth: bar.outlineWidth > 0 ? bar.outlineWidth : -1
        startX: 0
        startY: bar.height

        PathLine { x: 0; y: bar.corner }
        PathArc { x: bar.corner; y: 0; radiusX: bar.corner; radiusY: bar.corner }
        PathLine { x: bar.width - bar.corner; y: 0 }
        PathArc { x: bar.width; y: bar.corner; radiusX: bar.corner; radiusY: bar.corner }
        PathLine { x: bar.width; y: bar.height }
        PathLine { x: 0; y: bar.height }
    }
}
