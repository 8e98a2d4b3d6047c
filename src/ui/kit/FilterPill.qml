pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The capsule that selects one filter of a desktop page, with an optional count in plain digits.
// Selected: the selected pill colours and heavy type whatever the tone; otherwise the tone, on
// the subtle fill only under the pointer.
T.AbstractButton {
    id: pill

    property int count: -1
    readonly property bool hasCount: count >= 0
    property bool isSelected: false
    property color tone: Theme.desktop.muted

    readonly property color labelColor: isSelected ? Theme.desktop.pillSelectedText : tone
    readonly property int labelWeight: isSelected ? Font.ExtraBold : Font.Bold

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Kit.filterPillHeight
    leftPadding: Kit.filterPillPaddingH
    rightPadding: Kit.filterPillPaddingH
    opacity: enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.selected: isSelected

    background: Rectangle {
        radius: height / 2
        color: pill.isSelected ? Theme.desktop.pillSelectedFill : pill.hovered ? Theme.desktop.subtleFill : "transparent"
    }

    contentItem: Row {
        spacing: Kit.filterPillSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            color: pill.labelColor
            font: Theme.manrope(Kit.filterPillTextSize, pill.labelWeight)
        }

        Text {
            objectName: "filterPillCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.hasCount
            text: pill.count.toString()
            textFormat: Text.PlainText
            color: pill.labelColor
            font: Theme.displayFontSized(Theme.Title2, Kit.filterPillCountDesignSize, pill.labelWeight, true)
        }
    }
}
