pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// A card of an account's holdings: the content inset on every edge, full width, on the rounded
// card surface.
Rectangle {
    id: card

    default property alias content: inner.data
    property real inset: InvestmentsMetrics.holdingsCardInset

    implicitHeight: inner.childrenRect.height + 2 * card.inset
    radius: Kit.cardRadiusLarge
    color: Theme.desktop.cardFill
    border.width: Kit.hairlineWidth
    border.color: Theme.page.hairline

    Item {
        id: inner

        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        height: childrenRect.height
    }
}
