pragma ComponentBehavior: Bound

import QtQuick

// The emoji of a category, or its colour dot when it has none, centred in a `size` square.
Item {
    id: root

    property string icon: ""
    property color dot: "gray"
    required property real size

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        visible: root.icon !== ""
        text: root.icon
        textFormat: Text.PlainText
        font.pixelSize: root.size * CategoryPickerMetrics.glyphEmojiScale
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.icon === ""
        width: Math.round(root.size * CategoryPickerMetrics.glyphDotScale)
        height: width
        radius: width / 2
        color: root.dot
    }
}
