pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A selectable filter capsule with an optional count (in the user's locale). Selected: a dark
// capsule with white text in light mode, a light one with dark text in dark mode; unselected:
// the tint on nothing.
T.AbstractButton {
    id: pill

    property int count: -1
    readonly property bool hasCount: count >= 0
    required property color tint
    property bool isSelected: false

    readonly property color labelColor: isSelected ? Theme.listFilterPillSelectedText : tint

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Kit.listFilterPillHeight
    leftPadding: Kit.listFilterPillPaddingH
    rightPadding: Kit.listFilterPillPaddingH
    opacity: enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.selected: isSelected

    background: Rectangle {
        radius: height / 2
        color: pill.isSelected ? Theme.listFilterPillSelectedFill : "transparent"
    }

    contentItem: Row {
        spacing: Kit.listFilterPillSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            color: pill.labelColor
            font: Theme.textFont(Theme.Subheadline, Font.Bold)
        }

        Text {
            objectName: "listFilterPillCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.hasCount
            text: Theme.localeCount(pill.count)
            textFormat: Text.PlainText
            color: pill.labelColor
            font: Theme.textFont(Theme.Subheadline, Font.Bold, true)
        }
    }
}
