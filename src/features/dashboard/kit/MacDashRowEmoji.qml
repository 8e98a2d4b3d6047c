import QtQuick
import Fenlark.Dashboard

// A row's leading badge: the emoji when there is one, else a small dot in `color`, which is the
// muted tone's colour unless a colour is given.
Item {
    id: badge

    property string emoji
    property color color: MacDashPalette.toneColor(MacDashTone.Muted)

    implicitWidth: MacDashMetrics.badgeSize
    implicitHeight: MacDashMetrics.badgeSize
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: badge.emoji !== ""
        text: badge.emoji
        textFormat: Text.PlainText
        font.pixelSize: MacDashMetrics.badgeEmojiSize
    }

    Rectangle {
        objectName: "emojiDot"
        anchors.centerIn: parent
        visible: badge.emoji === ""
        width: MacDashMetrics.badgeDotSize
        height: MacDashMetrics.badgeDotSize
        radius: width / 2
        color: badge.color
    }
}
