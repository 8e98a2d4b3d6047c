pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The three-dot face of a header's menu of further actions; the caller wraps it in its menu or
// button and may bind `hovered` from it.
Rectangle {
    id: label

    property bool hovered: hover.hovered

    implicitWidth: Kit.actionMenuSize
    implicitHeight: Kit.actionMenuSize
    radius: Kit.actionMenuRadius
    color: hovered ? Theme.cardFill : "transparent"

    HoverHandler {
        id: hover
    }

    KitSymbol {
        anchors.centerIn: parent
        name: "ellipsis"
        // The icon is drawn at exactly 16 points, not as a symbol of that size.
        size: Kit.actionMenuIconSize / Kit.symbolBoxScale
        tint: label.hovered ? Theme.textPrimary : Theme.textSecondary
    }
}
