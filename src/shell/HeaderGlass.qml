pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The header's glass band: the glass fill with a 1-point edge at its top, fully there down to
// `height` − `fade` and fading out over the 2 × `fade` points around the header's bottom edge.
// The fade below the header takes no layout space: the band is `height` + `fade` tall from the top.
Item {
    id: root

    property real bandHeight: 80
    property real fade: 18

    implicitHeight: bandHeight + fade
    height: bandHeight + fade

    readonly property color glass: Theme.shell.headerGlass
    readonly property color edge: Theme.shell.headerGlassEdge

    // The mask as a gradient of the fill's own alpha, so the fade does not pass through black.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.glass }
            GradientStop { position: (root.bandHeight - root.fade) / (root.bandHeight + root.fade); color: root.glass }
            GradientStop { position: 1; color: Qt.rgba(root.glass.r, root.glass.g, root.glass.b, 0) }
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: root.edge
    }
}
