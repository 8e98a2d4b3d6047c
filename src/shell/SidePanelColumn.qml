pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// A side panel's column: an optional header over the content on the panel background, a hairline
// on its leading edge, and, while active, the Escape handler that closes it. Content items fill
// the area under the header.
Item {
    id: root

    required property EscapeStack escapeStack
    property int panelWidth: 520
    property bool isActive: true
    property alias header: headerHolder.data
    default property alias content: contentHolder.data

    signal closeRequested()

    implicitWidth: panelWidth

    // The header's scrolled-under reader never takes this panel's lists for the page's.
    SidePanelRegionMarker {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panelBackground
    }

    Item {
        id: headerHolder

        width: parent.width
        height: childrenRect.height
    }

    Item {
        id: contentHolder

        anchors.top: headerHolder.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.hairline
    }

    EscapeHandler {
        stack: root.escapeStack
        active: root.isActive
        onEscaped: root.closeRequested()
    }
}
