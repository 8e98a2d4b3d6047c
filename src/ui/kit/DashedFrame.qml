pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// A rounded rectangle's dashed hairline outline, drawn inside its edge, without fill: the frame
// of an empty list or of a place something may be added. The feature gives the dash and the gap
// after it, in points.
Shape {
    id: frame

    required property real dash
    required property real dashGap
    property real cornerRadius: 0
    property color strokeColor: Theme.hairline
    // Dashes smoothed on the curves, at the cost of a layer.
    property bool smoothDashes: false

    readonly property real inset: Kit.hairlineWidth / 2
    readonly property real r: Math.max(0, Math.min(cornerRadius, width / 2, height / 2) - inset)

    layer.enabled: frame.smoothDashes
    layer.samples: 4

    ShapePath {
        strokeColor: frame.strokeColor
        strokeWidth: Kit.hairlineWidth
        strokeStyle: ShapePath.DashLine
        dashPattern: [frame.dash, frame.dashGap]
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
