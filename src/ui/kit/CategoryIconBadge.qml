pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A category's emoji, or its colour as a dot when it has none, centred in a `size` square; `fills`
// draws both larger in the square (the emoji at 80 %, the dot at half).
Item {
    id: badge

    property string icon: ""
    required property color color
    property real size: 24
    property bool fills: false

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        objectName: "category-badge-emoji"
        anchors.centerIn: parent
        visible: badge.icon.length > 0
        text: badge.icon
        textFormat: Text.PlainText
        font.pixelSize: Math.max(1, Math.round(badge.size * (badge.fills ? Kit.categoryBadgeFullEmojiScale : Kit.categoryBadgeEmojiScale)))
    }

    Rectangle {
        objectName: "category-badge-dot"
        anchors.centerIn: parent
        visible: badge.icon.length === 0
        width: badge.size * (badge.fills ? Kit.categoryBadgeFullDotScale : Kit.categoryBadgeDotScale)
        height: width
        radius: width / 2
        color: badge.color
    }
}
