pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small text button of the assistant's memory section ("Delete", "Clear all", "Keep"): its
// title in a tone, on a capsule that takes the hover fill while the pointer is over it.
Rectangle {
    id: root

    property string title
    property int tone: SettingsTone.Muted
    property bool isDisabled: false

    readonly property bool isHovered: hover.hovered

    signal action()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: root.isHovered && !root.isDisabled ? Theme.hoverFill : "transparent"
    opacity: root.isDisabled ? Kit.disabledOpacity : 1
    enabled: !root.isDisabled

    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.action()

    Text {
        id: label

        anchors.centerIn: parent
        text: root.title
        textFormat: Text.PlainText
        color: SettingsTone.textColor(root.tone, Theme.dark, Theme.desktop.muted)
        font: Theme.manrope(13, Font.DemiBold)
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: root.action()
    }
}
