pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Inbox

// A lane row: its children in a row 12 apart (a child may fill with Layout.fillWidth), 10 points
// of room above and below, and under the pointer an accent wash that bleeds 12 points past both
// edges, so that rows line up with unpadded neighbours. Children are centred vertically; one
// that sits at the top says so with Layout.alignment.
Item {
    id: root

    default property alias content: row.data

    readonly property bool isHovered: hover.hovered

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * InboxKitMetrics.hoverRowPaddingV

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "inbox-hover-row-wash"
        x: -InboxKitMetrics.hoverRowBleed
        width: root.width + 2 * InboxKitMetrics.hoverRowBleed
        height: root.height
        radius: InboxKitMetrics.hoverRowRadius
        color: root.isHovered ? InboxPalette.accentWash : "transparent"
    }

    RowLayout {
        id: row

        y: InboxKitMetrics.hoverRowPaddingV
        width: root.width
        height: root.height - 2 * InboxKitMetrics.hoverRowPaddingV
        spacing: InboxKitMetrics.hoverRowSpacing
    }
}
