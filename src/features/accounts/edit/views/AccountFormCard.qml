pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The card of the account form's sections: its content on the raised surface, outlined by a
// hairline, corners rounded.
Item {
    id: card

    default property alias content: body.data

    implicitHeight: body.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: Kit.cardRadiusLarge
        color: Theme.brand.raisedSurface
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Column {
        id: body

        width: card.width
    }
}
