pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A page's hero card: its content padded on the hero surface, as tall as the content. It takes
// the width it is given; the content takes the card's width less the padding (`parent.width`).
Item {
    id: card

    default property alias content: body.data

    implicitHeight: body.implicitHeight + 2 * Kit.heroPadding

    PageHeroSurface {
        anchors.fill: parent
    }

    Item {
        id: body

        x: Kit.heroPadding
        y: Kit.heroPadding
        width: card.width - 2 * Kit.heroPadding
        height: card.height - 2 * Kit.heroPadding
        implicitHeight: childrenRect.height
    }
}
