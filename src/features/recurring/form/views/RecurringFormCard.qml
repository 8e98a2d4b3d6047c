pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A card of the series form: its content (the children) on the card surface, rounded and
// outlined with a hairline.
Rectangle {
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height
    radius: Kit.cardRadiusLarge
    color: Theme.cardFill
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    Item {
        id: holder

        width: parent.width
        height: childrenRect.height
    }
}
