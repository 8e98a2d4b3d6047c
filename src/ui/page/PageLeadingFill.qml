pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Fills the leading `fraction` of its rectangle; a short fill becomes a pill never wider than
// itself. `fraction` is the value to animate.
Item {
    id: fill

    property real fraction: 0
    property real cornerRadius: 3
    property color color: "transparent"

    Rectangle {
        readonly property real filledWidth: PageKitRules.leadingFillWidth(fill.width, fill.fraction)

        objectName: "leadingFillShape"
        visible: filledWidth > 0
        width: filledWidth
        height: fill.height
        radius: PageKitRules.leadingFillRadius(filledWidth, fill.cornerRadius)
        color: fill.color
    }
}
