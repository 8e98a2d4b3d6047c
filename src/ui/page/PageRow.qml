pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A page row: leading badge, title over an optional subtitle line, a trailing figure, an
// optional chevron and a bottom divider. With `interactive` set it is a button (activated())
// whose hover or selection wash reaches 12 points beyond the texts on each side while the texts
// stay aligned with those of plain rows. The fonts and colours below are defaults; a caller
// styles a text by setting them.
Item {
    id: row

    property bool interactive: false
    property string title
    property string subtitle
    property bool hasSubtitle: subtitle !== ""
    // A sentence of a subtitle wraps up to this many lines before it is cut.
    property int subtitleLines: 1
    property bool chevron: false
    property bool isSelected: false
    property bool showsDivider: false
    property string accessibilityLabel
    property string trailingText
    property string trailingSubtitleText
    property bool hasTrailingSubtitle: trailingSubtitleText !== ""
    property bool hasExtra: false

    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data
    property alias trailingSubtitle: trailingSubtitleSlot.data
    property alias extra: extraColumn.data
    property alias titleAccessory: accessorySlot.data

    property font titleFont: Theme.manrope(PageMetrics.rowTitleSize, Font.DemiBold)
    property color titleColor: Theme.page.ink
    property font subtitleFont: Theme.manrope(PageMetrics.rowSubtitleSize, Font.Normal)
    property color subtitleColor: Theme.page.tertiaryText
    property font trailingFont: Theme.displayFontSized(Theme.Title2,
        PageMetrics.rowTrailingSize / PageMetrics.displayDrawnScale, Font.Normal, true)
    property color trailingColor: Theme.page.ink
    property font trailingSubtitleFont: Theme.manrope(PageMetrics.rowSubtitleSize, Font.Normal)
    property color trailingSubtitleColor: Theme.page.ink

    readonly property bool isHovered: interactive && hover.hovered
    readonly property bool washShown: isSelected || isHovered
    readonly property real washInset: interactive ? PageMetrics.rowPaddingH : 0

    signal activated()

    function joinSpoken(first: string, second: string): string {
        return first === "" ? second : second === "" ? first : first + ", " + second;
    }

    implicitHeight: Math.max(PageMetrics.rowMinHeight, content.implicitHeight + 2 * PageMetrics.rowPaddingV)
    implicitWidth: content.implicitWidth

    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    // One element for the whole row: the given label, else its texts in reading order.
    Accessible.name: accessibilityLabel !== "" ? accessibilityLabel
        : joinSpoken(joinSpoken(joinSpoken(title, hasSubtitle ? subtitle : ""), trailingText), trailingSubtitleText)
    Accessible.selected: isSelected
    Accessible.onPressAction: if (interactive) row.activated()

    Rectangle {
        id: wash

        objectName: "rowWash"
        x: -row.washInset
        width: row.width + 2 * row.washInset
        height: row.height
        radius: row.interactive ? PageMetrics.rowRadius : 0
        color: Theme.page.wash
        visible: row.washShown
    }

    // The hit area: the whole padded rectangle, gaps between the texts included.
    Item {
        objectName: "rowHitArea"
        x: -row.washInset
        width: row.width + 2 * row.washInset
        height: row.height
        enabled: row.interactive

        HoverHandler {
            id: hover
        }

        TapHandler {
            onTapped: row.activated()
        }
    }

    Item {
        id: content

        readonly property bool hasLeading: leadingSlot.children.length > 0
        readonly property real textX: hasLeading ? leadingSlot.width + PageMetrics.rowSpacing : 0
        readonly property real chevronSpace: row.chevron ? PageMetrics.rowChevronSize + PageMetrics.rowSpacing : 0

        width: row.width
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: textX + textColumn.implicitWidth + chevronSpace
        implicitHeight: Math.max(leadingSlot.height, textColumn.implicitHeight, row.chevron ? PageMetrics.rowChevronSize : 0)
        height: implicitHeight

        Item {
            id: leadingSlot

            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }

        Column {
            id: textColumn

            x: content.textX
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, content.width - content.textX - content.chevronSpace)
            spacing: PageMetrics.rowTextSpacing

            Item {
                id: firstLine

                width: textColumn.width
                implicitWidth: titleText.implicitWidth + accessorySlot.width + PageMetrics.rowSpacing + trailingGroup.width
                height: Math.max(titleText.height, accessorySlot.height, trailingGroup.height)

                Text {
                    id: titleText

                    objectName: "rowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, firstLine.width - trailingGroup.width
                        - (trailingGroup.width > 0 ? PageMetrics.rowSpacing : 0)
                        - (accessorySlot.width > 0 ? accessorySlot.width + PageMetrics.rowTitleAccessorySpacing : 0)))
                    text: row.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: row.titleColor
                    font: row.titleFont
                    Accessible.ignored: true
                }

                Item {
                    id: accessorySlot

                    x: titleText.width + PageMetrics.rowTitleAccessorySpacing
                    anchors.verticalCenter: titleText.verticalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                }

                Item {
                    id: trailingGroup

                    anchors.right: parent.right
                    anchors.baseline: titleText.baseline
                    width: Math.max(trailingSlot.width, trailingLabel.visible ? trailingLabel.implicitWidth : 0)
                    height: Math.max(trailingSlot.height, trailingLabel.visible ? trailingLabel.implicitHeight : 0)
                    baselineOffset: trailingLabel.baselineOffset

                    Text {
                        id: trailingLabel

                        objectName: "rowTrailing"
                        anchors.right: parent.right
                        visible: row.trailingText !== ""
                        text: row.trailingText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: row.trailingColor
                        font: row.trailingFont
                        Accessible.ignored: true
                    }

                    Item {
                        id: trailingSlot

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: childrenRect.width
                        height: childrenRect.height
                    }
                }
            }

            Item {
                id: secondLine

                objectName: "rowSecondLine"
                visible: row.hasSubtitle || row.hasTrailingSubtitle
                width: textColumn.width
                height: Math.max(subtitleText.implicitHeight, trailingSubtitleGroup.height)

                Text {
                    id: subtitleText

                    objectName: "rowSubtitle"
                    width: Math.max(0, secondLine.width - trailingSubtitleGroup.width
                        - (trailingSubtitleGroup.width > 0 ? PageMetrics.rowSpacing : 0))
                    text: row.hasSubtitle ? row.subtitle : ""
                    textFormat: Text.PlainText
                    wrapMode: row.subtitleLines > 1 ? Text.WordWrap : Text.NoWrap
                    maximumLineCount: row.subtitleLines
                    elide: Text.ElideRight
                    color: row.subtitleColor
                    font: row.subtitleFont
                    Accessible.ignored: true
                }

                Item {
                    id: trailingSubtitleGroup

                    anchors.right: parent.right
                    anchors.baseline: subtitleText.baseline
                    width: Math.max(trailingSubtitleSlot.width,
                                    trailingSubtitleLabel.visible ? trailingSubtitleLabel.implicitWidth : 0)
                    height: Math.max(trailingSubtitleSlot.height,
                                     trailingSubtitleLabel.visible ? trailingSubtitleLabel.implicitHeight : 0)
                    baselineOffset: trailingSubtitleLabel.baselineOffset

                    Text {
                        id: trailingSubtitleLabel

                        anchors.right: parent.right
                        visible: row.trailingSubtitleText !== ""
                        text: row.trailingSubtitleText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: row.trailingSubtitleColor
                        font: row.trailingSubtitleFont
                        Accessible.ignored: true
                    }

                    Item {
                        id: trailingSubtitleSlot

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: childrenRect.width
                        height: childrenRect.height
                    }
                }
            }

            Column {
                id: extraColumn

                objectName: "rowExtra"
                visible: row.hasExtra
                width: textColumn.width
                topPadding: PageMetrics.rowExtraTopPadding
                spacing: PageMetrics.rowExtraSpacing
            }
        }

        LucideIcon {
            objectName: "rowChevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chevron
            name: "chevron-right"
            size: PageMetrics.rowChevronSize
            color: Theme.page.tertiaryText
            Accessible.ignored: true
        }
    }

    Rectangle {
        objectName: "rowDivider"
        anchors.bottom: parent.bottom
        width: row.width
        height: PageMetrics.rowDividerHeight
        visible: row.showsDivider
        color: Theme.page.divider
    }
}
