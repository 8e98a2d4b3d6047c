pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The in-app emoji picker that stands in for the system's character palette: a grid of emoji in
// the colour emoji face; a click picks one.
Flow {
    id: root

    signal picked(string emoji)

    objectName: "emojiGrid"
    spacing: 4

    Repeater {
        model: EmojiCaptureLogic.gridEmoji

        Rectangle {
            id: cell

            required property string modelData

            objectName: "emojiGrid-" + cell.modelData
            width: 32
            height: 32
            radius: 8
            color: cellHover.hovered ? Theme.hoverFill : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: cell.modelData
            Accessible.onPressAction: root.picked(cell.modelData)

            Text {
                anchors.centerIn: parent
                text: cell.modelData
                textFormat: Text.PlainText
                font.family: EmojiCaptureLogic.emojiFamily
                font.pixelSize: 20
            }

            HoverHandler {
                id: cellHover
            }

            TapHandler {
                onTapped: root.picked(cell.modelData)
            }
        }
    }
}
