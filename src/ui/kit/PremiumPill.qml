pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A tinted text capsule: the tint at 12 % behind the text unless a fill is given, and a border of
// the tint at 20 %.
Rectangle {
    id: pill

    required property string text
    required property color tint
    // Unset (transparent by default and not marked) means the tint at 12 %.
    property color fill
    property bool hasFill: false

    implicitWidth: label.implicitWidth + 2 * Kit.pillPaddingH
    implicitHeight: label.implicitHeight + 2 * Kit.pillPaddingV
    radius: height / 2
    color: hasFill ? fill : Qt.alpha(tint, Kit.pillFillOpacity)
    border.width: Kit.hairlineWidth
    border.color: Qt.alpha(tint, Kit.pillStrokeOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label

        anchors.centerIn: parent
        text: pill.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: pill.tint
        font: Theme.textFont(Theme.Caption2, Font.DemiBold)
    }
}
