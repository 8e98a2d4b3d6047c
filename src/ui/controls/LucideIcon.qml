pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One Lucide line icon, stretched to a `size` × `size` square and drawn in `color`, like a
// template image takes the foreground colour.
Item {
    id: root

    property string name
    property real size: 16
    property int stroke: LucideIconImage.Standard
    property color color: Theme.textPrimary

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: root.name !== ""
        // Hidden icons (a row's chevron it does not show, a closed section's) are not drawn
        // until they are shown.
        source: root.name === "" || !root.visible ? "" : LucideIconImage.source(root.name, root.stroke, root.color)
        sourceSize.width: Math.ceil(root.size * Math.max(1, Screen.devicePixelRatio))
        sourceSize.height: Math.ceil(root.size * Math.max(1, Screen.devicePixelRatio))
        fillMode: Image.Stretch
        smooth: true
        mipmap: true
    }
}
