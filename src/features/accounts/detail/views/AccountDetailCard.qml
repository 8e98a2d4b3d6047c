pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// A card of the detail screen: the card surface with a hairline, its content padded inside.
Rectangle {
    id: card

    default property alias content: inner.data
    property real padding: Kit.cardPadding

    implicitHeight: inner.childrenRect.height + 2 * card.padding
    radius: Kit.cardRadiusLarge
    color: AccountDetailPalette.cardSurface
    border.width: 1
    border.color: AccountDetailPalette.hairline

    Item {
        id: inner

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: childrenRect.height
    }
}
