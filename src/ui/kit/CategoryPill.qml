pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A category chip: optional emoji and the name in the category's colour (six hex digits), or in
// `fallbackTint` when it has none that reads; the name ends in an ellipsis past
// `maximumNameWidth`. The pill keeps its own width.
Rectangle {
    id: pill

    required property string name
    property string icon: ""
    property string colorText: ""
    required property color fallbackTint
    property real maximumNameWidth: 140

    readonly property color pillColor: Theme.colorFromHex(colorText, fallbackTint)

    implicitWidth: row.implicitWidth + 2 * Kit.categoryPillPaddingH
    implicitHeight: row.implicitHeight + 2 * Kit.categoryPillPaddingV
    width: implicitWidth
    radius: height / 2
    color: Qt.alpha(pillColor, Kit.categoryPillFillOpacity)
    border.width: Kit.hairlineWidth
    border.color: Qt.alpha(pillColor, Kit.categoryPillStrokeOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: name

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Kit.categoryPillSpacing

        Text {
            visible: pill.icon.length > 0
            text: pill.icon
            textFormat: Text.PlainText
            color: pill.pillColor
            font: Theme.textFont(Theme.Caption2)
            Accessible.ignored: true
        }

        Text {
            objectName: "categoryPillName"
            width: Math.min(implicitWidth, pill.maximumNameWidth)
            text: pill.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: pill.pillColor
            font: Theme.textFont(Theme.Caption2, Font.DemiBold)
        }
    }
}
