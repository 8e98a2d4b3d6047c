pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui
import Fenlark.Categories

// A dashed rule with round ends through the vertical middle of its frame, edge to edge: what
// marks the budget amount as editable. Dash and gap are in points at any line width.
Shape {
    id: underline

    property real lineWidth: CategoryDetailMetrics.budgetUnderlineWidth
    property color strokeColor: Theme.textSecondary
    property real dash: CategoryDetailMetrics.budgetUnderlineDash
    property real gap: CategoryDetailMetrics.budgetUnderlineDashGap

    implicitHeight: lineWidth
    Accessible.ignored: true

    // Smooth round ends; the ends are pulled in by half the line so the layer keeps the caps.
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeColor: underline.strokeColor
        strokeWidth: underline.lineWidth
        strokeStyle: ShapePath.DashLine
        // Qt measures a dash pattern in line widths.
        dashPattern: [underline.dash / underline.lineWidth, underline.gap / underline.lineWidth]
        capStyle: ShapePath.RoundCap
        fillColor: "transparent"
        startX: underline.lineWidth / 2
        startY: underline.height / 2

        PathLine {
            x: Math.max(underline.lineWidth / 2, underline.width - underline.lineWidth / 2)
            y: underline.height / 2
        }
    }
}
