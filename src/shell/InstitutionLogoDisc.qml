pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// A logo the page already holds, filling a white circle with a thin edge. Decoration only.
Item {
    id: root

    property var image
    // The diameter.
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    InstitutionLogoImage {
        anchors.fill: parent
        image: root.image
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(0, 0, 0, 0.1)
    }
}
