pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The hero card's background: the surface, a 1-point highlight under the top edge and a
// hairline border, all on the same rounded rectangle.
Rectangle {
    radius: Kit.heroRadius
    color: Theme.page.surface
    border.width: 1
    border.color: Theme.page.hairline
    clip: true

    // Kept off the rounded corners: clipping is rectangular, so a full-width line would square them.
    Rectangle {
        x: parent.radius
        y: 1
        width: parent.width - 2 * parent.radius
        height: 1
        color: Theme.page.highlight
    }
}
