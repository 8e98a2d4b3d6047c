pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row's leading badge: the emoji when there is one, else a small dot in `color`, which is the
// muted tone's colour unless a colour is given.
Item {
    id: badge

    property string emoji
    property color color: Theme.page.toneColor(PageTone.Muted)

    implicitWidth: PageMetrics.badgeSize
    implicitHeight: PageMetrics.badgeSize
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: badge.emoji !== ""
        text: badge.emoji
        textFormat: Text.PlainText
        font.pixelSize: PageMetrics.badgeEmojiSize
    }

    Rectangle {
        objectName: "emojiDot"
        anchors.centerIn: parent
        visible: badge.emoji === ""
        width: PageMetrics.badgeDotSize
        height: PageMetrics.badgeDotSize
        radius: width / 2
        color: badge.color
    }
}
