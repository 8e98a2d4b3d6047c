pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A category's emoji, or its colour as a dot when it has none, centred in a `size` square.
Item {
    id: badge

    property string icon: ""
    required property color color
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: badge.icon.length > 0
        text: badge.icon
        textFormat: Text.PlainText
        font.pixelSize: Math.max(1, Math.round(badge.size * Kit.categoryBadgeEmojiScale))
    }

    Rectangle {
        anchors.centerIn: parent
        visible: badge.icon.length === 0
        width: badge.size * Kit.categoryBadgeDotScale
        height: width
        radius: width / 2
        color: badge.color
    }
}
