pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The 1-point hairline border laid over a card; it takes no input, so clicks and hover reach the
// card under it.
Rectangle {
    property real cornerRadius: 0

    radius: cornerRadius
    color: "transparent"
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline
    enabled: false
}
