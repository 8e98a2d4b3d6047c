import QtQuick
import Fenlark.Dashboard

// A row's leading badge: the emoji when there is one, else a small dot in `color`, which is the
// muted tone's colour unless a colour is given.
Item {
    id: badge

    property string emoji
    property color color: DashPalette.toneColor(DashTone.Muted)

    implicitWidth: DashMetrics.badgeSize
    implicitHeight: DashMetrics.badgeSize
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: badge.emoji !== ""
        text: badge.emoji
        textFormat: Text.PlainText
        font.pixelSize: DashMetrics.badgeEmojiSize
    }

    Rectangle {
        objectName: "emojiDot"
        anchors.centerIn: parent
        visible: badge.emoji === ""
        width: DashMetrics.badgeDotSize
        height: DashMetrics.badgeDotSize
        radius: width / 2
        color: badge.color
    }
}
