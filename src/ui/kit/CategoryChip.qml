pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A control that names a category: its emoji (or colour dot) and name on a filled chip, an
// optional chevron, and while no category is chosen a placeholder icon and, with
// `dashesWhenEmpty`, a dashed outline instead of the fill. Given `pickerContent` it opens that
// dropdown under itself and a second press closes it; `pickerOpening` comes first, for the
// owner to make the picker of the categories this place may take.
T.AbstractButton {
    id: chip

    property bool hasCategory: false
    property bool isFilled: chip.hasCategory
    property string emoji: ""
    property color dotColor: Theme.page.toneColor(PageTone.Muted)
    property string placeholderIcon: ""
    property bool showsPlaceholder: !chip.hasCategory
    property bool showsMark: true
    // The mark's square; 0 hugs the emoji, dot or icon.
    property real markBox: 0
    required property real glyphSize
    property real iconSize: glyphSize
    property real paddingH: Kit.categoryPillPaddingH
    property real markSpacing: Kit.categoryPillSpacing
    // The widest the chip grows; below 0 it takes its label's width.
    property real maxWidth: -1

    required property real textSize
    property int textWeight: Font.Normal
    property color inkColor: Theme.page.ink
    property color emptyInkColor: Theme.page.tertiaryText
    property bool hoverInksEmpty: false
    property color placeholderIconColor: chip.ink

    property bool isCapsule: false
    property real cornerRadius: 0
    property color fillColor: Theme.page.panel
    property color hoverFillColor: Theme.page.raised
    property real borderWidth: 0
    property color borderColor: Theme.page.divider
    property bool dashesWhenEmpty: false
    property real dash: 0
    property color dashColor: Theme.page.divider
    property color dashHoverColor: chip.dashColor

    property bool showsChevron: false
    property bool chevronTurned: false
    property real chevronSize: chip.iconSize
    property color chevronColor: Theme.page.tertiaryText

    property Component pickerContent: null
    property bool opensPicker: chip.pickerContent !== null
    property int pickerAlignment: DropdownAlignment.Leading
    property real pickerGap: 0
    property real pickerPadding: 0
    property real pickerRadius: 0

    readonly property color ink: chip.isFilled || (chip.hoverInksEmpty && chip.hovered) ? chip.inkColor : chip.emptyInkColor
    readonly property real chipRadius: chip.isCapsule ? chip.height / 2 : chip.cornerRadius

    signal pickerOpening()

    function togglePicker(): void {
        // The presenter closes the open dropdown of the same anchor by itself; the picker on
        // screen is kept until then.
        if (DropdownPresenter.openAnchor !== anchor)
            chip.pickerOpening();
        DropdownPresenter.present(chip.pickerContent, anchor, false, chip.pickerAlignment, 0, 0, chip.pickerGap,
                                  chip.pickerPadding, chip.pickerRadius, true);
    }

    hoverEnabled: true
    padding: 0
    // From the label's own width, so that a narrowed chip elides its label rather than overflow.
    implicitWidth: chip.maxWidth >= 0 ? Math.min(chip.maxWidth, _private.fullWidth) : _private.fullWidth
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    containmentMask: chip.isCapsule ? capsule : null
    onClicked: {
        if (chip.opensPicker)
            chip.togglePicker();
    }

    QtObject {
        id: _private

        readonly property real markWidth: chip.showsMark ? mark.width + chip.markSpacing : 0
        readonly property real chevronWidth: chip.showsChevron ? chevron.width + chip.markSpacing : 0
        readonly property real fullWidth: 2 * chip.paddingH + _private.markWidth + label.implicitWidth + _private.chevronWidth
    }

    QtObject {
        id: capsule

        function contains(point: point): bool {
            const r = chip.height / 2;
            const x = Math.max(r, Math.min(chip.width - r, point.x));
            return Math.hypot(point.x - x, point.y - r) <= r;
        }
    }

    ScreenAnchor {
        id: anchor

        view: chip
    }

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            visible: chip.isFilled || !chip.dashesWhenEmpty
            radius: chip.chipRadius
            color: chip.hovered ? chip.hoverFillColor : chip.fillColor
            border.width: chip.borderWidth
            border.color: chip.borderColor
        }

        // Made only while shown: a list of chips mostly holds chosen categories.
        OptionalChild {
            active: !chip.isFilled && chip.dashesWhenEmpty

            DashedFrame {
                objectName: "category-chip-dashes"
                anchors.fill: parent
                dash: chip.dash
                dashGap: chip.dash
                cornerRadius: chip.chipRadius
                strokeColor: chip.hovered ? chip.dashHoverColor : chip.dashColor
                smoothDashes: true
            }
        }
    }

    Item {
        anchors.fill: parent

        Item {
            id: mark

            x: chip.paddingH
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.showsMark
            width: chip.markBox > 0 ? chip.markBox
                                    : emojiText.visible ? emojiText.implicitWidth : dot.visible ? dot.width : placeholder.width
            height: Math.max(chip.markBox, emojiText.visible ? emojiText.implicitHeight : 0, dot.visible ? dot.height : 0,
                             placeholder.visible ? placeholder.height : 0)

            Text {
                id: emojiText

                anchors.centerIn: parent
                visible: chip.emoji !== "" && !placeholder.visible
                text: chip.emoji
                textFormat: Text.PlainText
                font.pixelSize: Math.max(1, Math.round(chip.glyphSize * Kit.categoryBadgeFullEmojiScale))
                Accessible.ignored: true
            }

            Rectangle {
                id: dot

                anchors.centerIn: parent
                visible: chip.emoji === "" && !placeholder.visible
                width: chip.glyphSize * Kit.categoryBadgeFullDotScale
                height: width
                radius: width / 2
                color: chip.dotColor
            }

            LucideIcon {
                id: placeholder

                anchors.centerIn: parent
                visible: chip.placeholderIcon !== "" && chip.showsPlaceholder
                name: chip.placeholderIcon
                size: chip.iconSize
                color: chip.placeholderIconColor
                Accessible.ignored: true
            }
        }

        Text {
            id: label

            x: chip.paddingH + _private.markWidth
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, chip.width - 2 * chip.paddingH - _private.markWidth - _private.chevronWidth))
            text: chip.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: chip.ink
            font: Theme.manrope(chip.textSize, chip.textWeight)
            Accessible.ignored: true
        }

        LucideIcon {
            id: chevron

            objectName: "category-chip-chevron"
            anchors.right: parent.right
            anchors.rightMargin: chip.paddingH
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.showsChevron
            name: "chevron-down"
            size: chip.chevronSize
            color: chip.chevronColor
            rotation: chip.chevronTurned ? 180 : 0
            Accessible.ignored: true
        }
    }
}
