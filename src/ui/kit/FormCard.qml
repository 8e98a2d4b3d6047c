pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A form's card: its rows stacked on the card fill at the form radius under a hairline, which
// takes the accent while one of the card's pickers is open (`isActive`).
Rectangle {
    id: card

    property bool isActive: false
    default property alias rows: column.data

    implicitHeight: column.implicitHeight
    radius: Kit.formCardRadius
    color: Theme.cardFill
    border.width: Kit.hairlineWidth
    border.color: card.isActive ? Qt.alpha(Theme.accent, 0.38) : Theme.hairline

    Column {
        id: column

        width: card.width
    }
}
