pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A Lucide icon in one colour, sized like a symbol of `size` points; the kit's stand-in for the
// platform's symbol images.
Image {
    id: symbol

    required property string name
    property real size: 15
    property color tint: Theme.textPrimary
    // 0 standard, 1 light, 2 heavy stroke.
    property int stroke: 0

    readonly property real box: Math.round(size * Kit.symbolBoxScale)

    width: box
    height: box
    source: Theme.iconSource(name, tint, stroke)
    // The linter of Qt 6.4 has no QSize type; the property itself is fine.
    sourceSize: Qt.size(box, box) // qmllint disable type
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
