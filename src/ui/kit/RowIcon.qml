pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A symbol on a tinted circle at the leading edge of a row; the circle is the fill colour (the
// symbol colour when none is given) at 14 %.
Rectangle {
    id: icon

    required property string symbol
    required property color tint
    property color fill: tint

    implicitWidth: Kit.rowIconSize
    implicitHeight: Kit.rowIconSize
    radius: width / 2
    color: Qt.alpha(fill, Kit.rowIconFillOpacity)
    Accessible.ignored: true

    KitSymbol {
        anchors.centerIn: parent
        name: icon.symbol
        size: Kit.rowIconSymbolSize
        tint: icon.tint
        stroke: 2
    }
}
