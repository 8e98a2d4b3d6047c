pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One of the panel's cards: its content in a column on the card fill with a hairline edge.
Rectangle {
    id: card

    property real spacing: 0
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * Kit.cardPadding
    radius: Kit.cardRadius
    color: Theme.panelBackground
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    Column {
        id: column

        x: Kit.cardPadding
        y: Kit.cardPadding
        width: card.width - 2 * Kit.cardPadding
        spacing: card.spacing
    }
}
