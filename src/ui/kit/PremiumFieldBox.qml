pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The box around one form field or picker row: full width, at least `minHeight` high (taller with
// taller content), content 12 from both sides and centred vertically, on the card fill under a
// hairline border that takes no clicks.
Item {
    id: box

    property real cornerRadius: Kit.fieldBoxRadius
    property real minHeight: Kit.fieldBoxMinHeight
    default property alias content: body.data

    implicitWidth: body.implicitWidth + 2 * Kit.fieldBoxPaddingH
    implicitHeight: Math.max(minHeight, body.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: box.cornerRadius
        color: Theme.cardFill
    }

    Item {
        id: body

        x: Kit.fieldBoxPaddingH
        width: box.width - 2 * Kit.fieldBoxPaddingH
        height: implicitHeight
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }

    PremiumHairlineBorder {
        anchors.fill: parent
        cornerRadius: box.cornerRadius
    }
}
