pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category

// A category's emoji: sixteen preset tiles and a custom cell that captures any emoji, typed or
// picked from the in-app grid it opens; below, the chosen icon with a button that clears it.
// Choosing asks the owner through `choose` (an empty text for no icon).
Column {
    id: root

    property string selectedIcon
    property bool isDisabled: false

    signal choose(string icon)

    readonly property bool isCustom: CategoryPickerRules.isCustomIcon(root.selectedIcon)
    // True while a custom emoji is being captured: the grid is open below the tiles.
    readonly property bool isPicking: _private.isPickingCustomEmoji

    spacing: Kit.spacingGroup
    topPadding: Kit.spacingList
    bottomPadding: Kit.spacingList
    enabled: !isDisabled

    QtObject {
        id: _private

        property bool isPickingCustomEmoji: false
    }

    component IconTile: Item {
        id: tile

        property bool isSelected: false
        default property alias label: face.data

        signal pressed()

        width: 44
        height: 44
        Accessible.role: Accessible.Button
        Accessible.selected: tile.isSelected
        Accessible.onPressAction: tile.pressed()

        Rectangle {
            id: face

            anchors.centerIn: parent
            width: 40
            height: 40
            radius: Kit.iconBadgeRadius
            color: tile.isSelected ? DesktopControls.withOpacity(Theme.accent, 0.18) : Theme.surface
            border.width: tile.isSelected ? 2 : 1
            border.color: tile.isSelected ? Theme.accent : Theme.hairline
        }

        TapHandler {
            onTapped: tile.pressed()
        }
    }

    Flow {
        width: root.width
        spacing: Kit.spacingGroup

        Repeater {
            model: CategoryPickerRules.presetIcons

            IconTile {
                id: preset

                required property string modelData

                objectName: "categoryIcon-" + preset.modelData
                isSelected: CategoryPickerRules.isPresetIconSelected(root.selectedIcon, preset.modelData)
                Accessible.name: qsTr("Icon %1").arg(preset.modelData)
                onPressed: root.choose(CategoryPickerRules.toggledIcon(root.selectedIcon, preset.modelData))

                Text {
                    anchors.centerIn: parent
                    text: preset.modelData
                    textFormat: Text.PlainText
                    font.family: EmojiCaptureLogic.emojiFamily
                    font.pixelSize: 20
                }
            }
        }

        IconTile {
            objectName: "categoryIconCustom"
            isSelected: root.isCustom
            Accessible.name: qsTr("Custom emoji")
            onPressed: _private.isPickingCustomEmoji = true

            Text {
                anchors.centerIn: parent
                visible: root.isCustom
                text: root.selectedIcon
                textFormat: Text.PlainText
                font.family: EmojiCaptureLogic.emojiFamily
                font.pixelSize: 20
            }

            LucideIcon {
                anchors.centerIn: parent
                visible: !root.isCustom
                name: "smile"
                size: 18
                color: Theme.textSecondary
            }

            EmojiCaptureField {
                anchors.centerIn: parent
                capturing: _private.isPickingCustomEmoji
                onPicked: (emoji) => root.choose(emoji)
                onEnded: _private.isPickingCustomEmoji = false
            }
        }
    }

    EmojiGridPicker {
        width: root.width
        visible: _private.isPickingCustomEmoji
        onPicked: (emoji) => {
            root.choose(emoji);
            _private.isPickingCustomEmoji = false;
        }
    }

    Row {
        visible: root.selectedIcon !== ""
        spacing: Kit.spacingInline

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Selected:")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }

        Text {
            objectName: "categoryIconSelected"
            anchors.verticalCenter: parent.verticalCenter
            text: root.selectedIcon
            textFormat: Text.PlainText
            font.family: EmojiCaptureLogic.emojiFamily
            font.pixelSize: 17
        }

        TextAction {
            objectName: "categoryIconClear"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Clear")
            onClicked: root.choose("")
        }
    }
}
