pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A symbol on a tinted rounded square: fill at 10 %, border at 18 % of the tint.
Rectangle {
    id: badge

    required property string symbol
    required property color tint

    implicitWidth: Kit.iconBadgeSize
    implicitHeight: Kit.iconBadgeSize
    radius: Kit.iconBadgeRadius
    color: Qt.alpha(tint, Kit.iconBadgeFillOpacity)
    border.width: Kit.hairlineWidth
    border.color: Qt.alpha(tint, Kit.iconBadgeStrokeOpacity)

    KitSymbol {
        anchors.centerIn: parent
        name: badge.symbol
        size: Kit.iconBadgeSymbolSize
        tint: badge.tint
        stroke: 2
    }
}
