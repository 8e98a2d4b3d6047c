pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// A row of an import section's card around any content (the children), with a hairline above
// unless it is the first. An interactive row takes clicks on its whole area and shows the accent
// wash while hovered.
Item {
    id: row

    property bool divided: true
    property bool interactive: false
    property real paddingV: ImportMetrics.rowPaddingV
    // A control inside the row with clicks of its own, which the row leaves to it.
    property Item excluded: null
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    default property alias content: body.data

    signal tapped()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(ImportMetrics.rowMinHeight, body.childrenRect.height + 2 * paddingV)

    Rectangle {
        anchors.fill: parent
        radius: Kit.cardRadiusSmall
        color: Theme.accentSoft
        visible: row.interactive && row.hovered
    }

    Rectangle {
        visible: row.divided
        x: ImportMetrics.rowPaddingH
        width: row.width - x
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Item {
        id: body

        x: ImportMetrics.rowPaddingH
        width: row.width - 2 * ImportMetrics.rowPaddingH
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
    }

    HoverHandler {
        id: hover

        enabled: row.interactive
    }

    TapHandler {
        id: tap

        enabled: row.interactive
        onTapped: (eventPoint, button) => {
            const other = row.excluded;
            if (other && other.visible && other.contains(other.mapFromItem(row, eventPoint.position)))
                return;
            row.tapped();
        }
    }
}
