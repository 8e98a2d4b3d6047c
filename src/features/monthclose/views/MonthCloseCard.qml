pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A card of the month close: its column (the children) padded on every side, on the card
// surface with a hairline.
Rectangle {
    id: card

    property real contentSpacing: Kit.spacingGroup
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * Kit.cardPadding
    radius: Kit.cardRadiusLarge
    color: Theme.brand.card
    border.width: Kit.hairlineWidth
    border.color: Theme.brand.hairline

    Column {
        id: column

        x: Kit.cardPadding
        y: Kit.cardPadding
        width: card.width - 2 * Kit.cardPadding
        spacing: card.contentSpacing
    }
}
