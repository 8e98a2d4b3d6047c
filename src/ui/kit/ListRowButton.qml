pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A full-width selectable list row around any content (the children): the accent wash while
// hovered or selected, 85 % opacity while pressed, at least `minHeight` high. The wash reaches 12
// beyond the content on each side while the row keeps the content's own width; the whole row,
// padding included, takes clicks.
Item {
    id: row

    property bool isSelected: false
    property real minHeight: 0
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    default property alias content: body.data

    signal clicked()

    implicitWidth: body.implicitWidth
    implicitHeight: Math.max(minHeight, body.implicitHeight + 2 * Kit.listRowPaddingV)
    opacity: pressed ? Kit.listRowPressedOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.selected: isSelected
    Accessible.onPressAction: row.clicked()

    Rectangle {
        x: -Kit.listRowPaddingH
        width: parent.width + 2 * Kit.listRowPaddingH
        height: parent.height
        radius: Kit.listRowRadius
        color: Theme.desktop.accentSoft
        opacity: row.hovered || row.isSelected ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Kit.hoverDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }

        HoverHandler {
            id: hover
        }

        TapHandler {
            id: tap

            onTapped: row.clicked()
        }
    }

    Item {
        id: body

        width: parent.width
        height: implicitHeight
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
