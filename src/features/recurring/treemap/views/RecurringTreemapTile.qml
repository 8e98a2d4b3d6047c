pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One tile of the treemap, a delegate of its tiles: the series' tint over the canvas, its name
// (with the category's emoji and a subtitle on medium and large tiles), a stale dot, the amount
// and, where there is room, the share; a border when selected. Its size class picks the fonts
// and paddings.
T.AbstractButton {
    id: root

    required property RecurringTreemapModel treemap
    required property string tileId
    required property real tileX
    required property real tileY
    required property real tileWidth
    required property real tileHeight
    required property int sizeClass
    required property string name
    required property string subtitle
    required property string emoji
    required property string amountText
    required property string shareText
    required property bool showsShare
    required property bool isStale
    required property bool isSelected
    required property int tint
    required property color categoryColor // invalid: the kind's tint
    required property string accessibleName

    readonly property bool isHovered: hovered
    readonly property bool isLarge: sizeClass === RecurringTreemapModel.Large
    readonly property bool isSmall: sizeClass === RecurringTreemapModel.Small
    readonly property real radius: isLarge ? RecurringTreemapMetrics.tileRadiusLarge
        : isSmall ? RecurringTreemapMetrics.tileRadiusSmall : RecurringTreemapMetrics.tileRadiusMedium

    x: root.tileX
    y: root.tileY
    width: root.tileWidth
    height: root.tileHeight
    hoverEnabled: true
    clip: true
    leftPadding: isLarge ? RecurringTreemapMetrics.tilePaddingHLarge
        : isSmall ? RecurringTreemapMetrics.tilePaddingHSmall : RecurringTreemapMetrics.tilePaddingHMedium
    rightPadding: leftPadding
    topPadding: isLarge ? RecurringTreemapMetrics.tilePaddingVLarge
        : isSmall ? RecurringTreemapMetrics.tilePaddingVSmall : RecurringTreemapMetrics.tilePaddingVMedium
    bottomPadding: topPadding
    objectName: "recurring-treemap-tile"
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.selected: root.isSelected
    // The rounded rectangle is what takes the pointer.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = Math.min(root.radius, root.width / 2, root.height / 2);
            const x = Math.max(r, Math.min(root.width - r, point.x));
            const y = Math.max(r, Math.min(root.height - r, point.y));
            return point.x >= 0 && point.y >= 0 && point.x <= root.width && point.y <= root.height
                && Math.hypot(point.x - x, point.y - y) <= r;
        }
    }

    background: Rectangle {
        radius: root.radius
        color: root.treemap.tileFill(Theme.desktop.canvas, RecurringPalette.tintOr(root.tint, root.categoryColor), root.hovered)

        Behavior on color {
            ColorAnimation {
                duration: RecurringTreemapMetrics.tileHoverDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }

        Rectangle {
            objectName: "recurring-treemap-tile-selection"
            anchors.fill: parent
            visible: root.isSelected
            radius: root.radius
            color: "transparent"
            border.width: RecurringTreemapMetrics.tileSelectedBorder
            border.color: Theme.page.contrastText
        }
    }

    Item {
        id: label

        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: Math.max(0, root.height - root.topPadding - root.bottomPadding)

        readonly property real nameSize: root.isLarge ? RecurringTreemapMetrics.tileNameSizeLarge
            : root.isSmall ? RecurringTreemapMetrics.tileNameSizeSmall : RecurringTreemapMetrics.tileNameSizeMedium
        readonly property real amountSize: root.isLarge ? RecurringTreemapMetrics.tileAmountSizeLarge
            : root.isSmall ? RecurringTreemapMetrics.tileAmountSizeSmall : RecurringTreemapMetrics.tileAmountSizeMedium

        Item {
            id: topRow

            width: label.width
            height: Math.max(texts.height, staleDot.visible ? staleDot.y + staleDot.height : 0)

            Column {
                id: texts

                width: Math.max(0, topRow.width - (staleDot.visible ? staleDot.width + RecurringTreemapMetrics.tileRowSpacing : 0))

                Row {
                    width: texts.width
                    spacing: RecurringTreemapMetrics.tileEmojiSpacing

                    Text {
                        id: emojiText

                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.emoji !== "" && !root.isSmall
                        text: root.emoji
                        textFormat: Text.PlainText
                        font.pixelSize: label.nameSize
                        Accessible.ignored: true
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, texts.width - (emojiText.visible ? emojiText.width + parent.spacing : 0))
                        text: root.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Theme.page.ink
                        font: Theme.manrope(label.nameSize, Font.Bold)
                        Accessible.ignored: true
                    }
                }

                Text {
                    visible: !root.isSmall
                    width: texts.width
                    text: root.subtitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.page.ink
                    opacity: RecurringTreemapMetrics.tileQuietOpacity
                    font: Theme.manrope(root.isLarge ? RecurringTreemapMetrics.tileSubtitleSizeLarge
                                                     : RecurringTreemapMetrics.tileSubtitleSizeMedium, Font.Normal)
                    Accessible.ignored: true
                }
            }

            Rectangle {
                id: staleDot

                objectName: "recurring-treemap-stale-dot"
                anchors.right: parent.right
                y: RecurringTreemapMetrics.tileStaleDotTop
                visible: root.isStale
                width: RecurringTreemapMetrics.tileStaleDotSize
                height: width
                radius: width / 2
                color: Theme.page.toneFillColor(PageTone.Warning)
            }
        }

        Text {
            id: amount

            // At the bottom, or below the names on a tile too short for both (the tile clips it).
            y: Math.max(topRow.height, label.height - height)
            width: Math.max(0, label.width - (share.visible ? share.implicitWidth + RecurringTreemapMetrics.tileRowSpacing : 0))
            text: root.amountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.ink
            font: Theme.displayFontSized(Theme.Title2, label.amountSize / PageMetrics.displayDrawnScale, Font.DemiBold, true)
            Accessible.ignored: true
        }

        Text {
            id: share

            anchors.right: parent.right
            anchors.baseline: amount.baseline
            visible: root.showsShare
            text: root.shareText
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Theme.page.ink
            opacity: RecurringTreemapMetrics.tileQuietOpacity
            font: Theme.displayFontSized(Theme.Title2, (root.isLarge ? RecurringTreemapMetrics.tileShareSizeLarge
                                                                     : RecurringTreemapMetrics.tileShareSizeMedium)
                                         / PageMetrics.displayDrawnScale, Font.DemiBold, true)
            Accessible.ignored: true
        }
    }
}
