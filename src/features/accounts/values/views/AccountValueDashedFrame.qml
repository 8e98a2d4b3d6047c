pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// A rounded rectangle's dashed 1-point outline, without fill.
Shape {
    id: frame

    property real cornerRadius: 0
    property color strokeColor: Theme.hairline

    readonly property real inset: Kit.hairlineWidth / 2
    readonly property real r: Math.max(0, Math.min(cornerRadius, width / 2, height / 2) - inset)

    // Smooth dashes on the curves.
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeColor: frame.strokeColor
        strokeWidth: Kit.hairlineWidth
        strokeStyle: ShapePath.DashLine
        dashPattern: [AccountValuesMetrics.dash, AccountValuesMetrics.dashGap]
        capStyle: ShapePath.FlatCap
        fillColor: "transparent"
        startX: frame.inset + frame.r
        startY: frame.inset

        PathLine { x: frame.width - frame.inset - frame.r; y: frame.inset }
        PathArc { x: frame.width - frame.inset; y: frame.inset + frame.r; radiusX: frame.r; radiusY: frame.r }
        PathLine { x: frame.width - frame.inset; y: frame.height - frame.inset - frame.r }
        PathArc { x: frame.width - frame.inset - frame.r; y: frame.height - frame.inset; radiusX: frame.r; radiusY: frame.r }
        PathLine { x: frame.inset + frame.r; y: frame.height - frame.inset }
        PathArc { x: frame.inset; y: frame.height - frame.inset - frame.r; radiusX: frame.r; radiusY: frame.r }
        PathLine { x: frame.inset; y: frame.inset + frame.r }
        PathArc { x: frame.inset + frame.r; y: frame.inset; radiusX: frame.r; radiusY: frame.r }
    }
}
