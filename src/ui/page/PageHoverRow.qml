pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A row that takes no clicks: its children in a row 12 apart (a child may fill with
// Layout.fillWidth), 10 points of room above and below, and under the pointer an accent wash
// that bleeds 12 points past both edges, so that rows line up with unpadded neighbours. Children
// are centred vertically; one that sits at the top says so with Layout.alignment.
Item {
    id: root

    default property alias content: row.data

    readonly property bool isHovered: hover.hovered

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * PageMetrics.rowPaddingV

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "page-hover-row-wash"
        x: -PageMetrics.rowPaddingH
        width: root.width + 2 * PageMetrics.rowPaddingH
        height: root.height
        radius: PageMetrics.rowRadius
        color: root.isHovered ? Theme.page.wash : "transparent"
    }

    RowLayout {
        id: row

        y: PageMetrics.rowPaddingV
        width: root.width
        height: root.height - 2 * PageMetrics.rowPaddingV
        spacing: PageMetrics.rowSpacing
    }
}
