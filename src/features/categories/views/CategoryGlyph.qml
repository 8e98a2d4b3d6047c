pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Categories

// A category's glyph: its emoji, else a dot in its colour (the muted ink when it has none).
Item {
    id: glyph

    property string icon
    property color dotColor

    implicitWidth: CategoriesMetrics.glyphSize
    implicitHeight: CategoriesMetrics.glyphSize
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: glyph.icon.length > 0
        text: glyph.icon
        textFormat: Text.PlainText
        font.pixelSize: CategoriesMetrics.glyphEmojiSize
    }

    Rectangle {
        anchors.centerIn: parent
        visible: glyph.icon.length === 0
        width: CategoriesMetrics.glyphDotSize
        height: CategoriesMetrics.glyphDotSize
        radius: width / 2
        color: glyph.dotColor.valid ? glyph.dotColor : CategoriesPalette.mutedInk
    }
}
