pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// A category's mark in a `size` square: its emoji at 80 % of the size, else a dot half the
// size in its colour (the muted grey when it has none that reads). Accessibility skips it.
Item {
    id: root

    property string icon
    property string color
    property real size: InboxKitMetrics.laneIconGlyphSize

    readonly property bool showsEmoji: InboxKitRules.glyphShowsEmoji(icon)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        objectName: "inbox-category-glyph-emoji"
        anchors.centerIn: parent
        visible: root.showsEmoji
        text: root.icon
        textFormat: Text.PlainText
        font.pixelSize: root.size * InboxKitMetrics.glyphEmojiScale
    }

    Rectangle {
        objectName: "inbox-category-glyph-dot"
        anchors.centerIn: parent
        visible: !root.showsEmoji
        width: root.size * InboxKitMetrics.glyphDotScale
        height: width
        radius: width / 2
        color: InboxKitRules.glyphColor(root.color, InboxPalette.muted)
    }
}
