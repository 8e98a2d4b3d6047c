pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One of the panel's cards: its content in a column on the card fill with a hairline edge.
Rectangle {
    id: card

    property real spacing: 0
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * CategoryDetailMetrics.cardPadding
    radius: CategoryDetailMetrics.cardRadius
    color: Theme.panelBackground
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    Column {
        id: column

        x: CategoryDetailMetrics.cardPadding
        y: CategoryDetailMetrics.cardPadding
        width: card.width - 2 * CategoryDetailMetrics.cardPadding
        spacing: card.spacing
    }
}
