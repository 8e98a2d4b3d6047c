pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One entry of the settings pill strip: a separator before a dangerous entry, then its pill.
// The pill stands in for the design kit's filter pill until that is in place.
Row {
    id: root

    property string key
    property string label
    property bool danger: false
    property bool selected: false

    signal clicked()

    // Where the pill's centre lies inside the entry.
    readonly property real pillCentre: pill.x + pill.width / 2

    spacing: 0

    Item {
        visible: root.danger
        width: 8 + 1 + 14
        height: 34
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            x: 8
            width: 1
            height: parent.height
            color: ControlsKitColors.paletteBorder
        }
    }

    Item {
        id: pill

        readonly property bool hovered: hover.hovered

        width: title.implicitWidth + 28
        height: 34

        Accessible.role: Accessible.Button
        Accessible.name: root.label
        Accessible.selected: root.selected
        Accessible.onPressAction: root.clicked()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.selected ? ControlsKitColors.palettePillSelectedFill
                                 : pill.hovered ? ControlsKitColors.paletteSubtleFill : "transparent"
        }

        Text {
            id: title

            anchors.centerIn: parent
            text: root.label
            textFormat: Text.PlainText
            color: root.selected ? ControlsKitColors.palettePillSelectedText
                                 : root.danger ? ControlsKitColors.paletteNegative : ControlsKitColors.paletteTextTertiary
            font: TextFont.manrope(13, root.selected ? Font.ExtraBold : Font.Bold)
        }

        HoverHandler {
            id: hover
        }

        TapHandler {
            onTapped: root.clicked()
        }
    }
}
