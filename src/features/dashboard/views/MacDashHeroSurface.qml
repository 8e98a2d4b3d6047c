import QtQuick
import Fenlark.Dashboard

// The hero card's background: the surface, a 1-point highlight under the top edge and a
// hairline border, all on the same rounded rectangle.
Rectangle {
    radius: 26
    color: MacDashPalette.macDashSurfaceColor
    border.width: 1
    border.color: MacDashPalette.macDashHairlineColor
    clip: true

    Rectangle {
        x: 0
        y: 1
        width: parent.width
        height: 1
        color: MacDashPalette.macDashHighlightColor
    }
}
