pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// How a whole divides into parts, as a three-dimensional ring. `slices` is a list of
// {kind: the owner's key, color, weight}; the owner keeps `activeKind` ("" for none) and stores
// what activeChange reports. Drawn at the width it is given, 320:212.
Item {
    id: ring

    property var slices: []
    property string activeKind: ""

    signal activeChange(string kind)

    implicitWidth: 320
    implicitHeight: width / Kit.ringAspectRatio
    Accessible.ignored: true

    AllocationRingCanvas {
        anchors.fill: parent
        slices: ring.slices
        activeKind: ring.activeKind
        canvasColor: Theme.desktop.canvas
        placeholderColor: Theme.allocationPlaceholder
        onActiveChange: kind => ring.activeChange(kind)
    }
}
