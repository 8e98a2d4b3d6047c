pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// One occurrence in the month's list, drawn as a page row: the series' glyph, its name with the
// "Not seen" badge, the signed amount, and a line of the short day, the relative day (amber and
// bold when late) and the series' detail, each in its own style. A button; its wash shows while
// hovered or selected and reaches beyond the texts as a page row's does.
Item {
    id: row

    required property string seriesId
    required property string title
    required property string shortDay
    required property string relativePart
    required property string detailPart
    required property string subtitle
    required property int leading // RecurringCalendarModel.Leading
    required property string lucide
    required property int iconTone
    required property string emoji
    required property color lookColor // invalid: the kind's tint
    required property int lookTint
    required property string amountText
    required property bool amountIsPositive
    required property bool notSeen
    required property bool isSelected
    required property bool showsDivider
    required property bool isDimmed

    readonly property bool isHovered: hover.hovered
    readonly property font subtitleFont: Theme.manrope(RecurringCalendarMetrics.listSubtitleSize, Font.Normal)

    signal activated()

    function joinSpoken(first: string, second: string): string {
        return first === "" ? second : second === "" ? first : first + ", " + second;
    }

    implicitHeight: Math.max(PageMetrics.rowMinHeight, content.implicitHeight + 2 * PageMetrics.rowPaddingV)
    opacity: isDimmed ? RecurringCalendarMetrics.dimmedOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: joinSpoken(joinSpoken(title, subtitle), amountText)
    Accessible.selected: isSelected
    Accessible.onPressAction: row.activated()

    Rectangle {
        objectName: "rowWash"
        x: -PageMetrics.rowPaddingH
        width: row.width + 2 * PageMetrics.rowPaddingH
        height: row.height
        radius: PageMetrics.rowRadius
        color: Theme.page.wash
        visible: row.isSelected || row.isHovered
    }

    Item {
        objectName: "rowHitArea"
        x: -PageMetrics.rowPaddingH
        width: row.width + 2 * PageMetrics.rowPaddingH
        height: row.height

        HoverHandler {
            id: hover
        }

        TapHandler {
            onTapped: row.activated()
        }
    }

    Item {
        id: content

        readonly property bool hasLeading: row.leading !== RecurringCalendarModel.None
        readonly property real textX: hasLeading ? leadingSlot.width + PageMetrics.rowSpacing : 0

        width: row.width
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: Math.max(hasLeading ? leadingSlot.height : 0, textColumn.implicitHeight)
        height: implicitHeight

        Item {
            id: leadingSlot

            visible: content.hasLeading
            anchors.verticalCenter: parent.verticalCenter
            width: PageMetrics.badgeSize
            height: PageMetrics.badgeSize

            PageRowIcon {
                visible: row.leading === RecurringCalendarModel.Icon
                lucide: row.lucide
                tone: row.iconTone
            }

            PageRowEmoji {
                visible: row.leading === RecurringCalendarModel.Emoji
                emoji: row.emoji
                color: RecurringPalette.tintOr(row.lookTint, row.lookColor)
            }
        }

        Column {
            id: textColumn

            x: content.textX
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, content.width - content.textX)
            spacing: PageMetrics.rowTextSpacing

            Item {
                id: firstLine

                width: textColumn.width
                height: Math.max(titleText.height, badge.visible ? badge.height : 0, amount.height)

                Text {
                    id: titleText

                    objectName: "rowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, firstLine.width - amount.implicitWidth - PageMetrics.rowSpacing
                        - (badge.visible ? badge.width + PageMetrics.rowTitleAccessorySpacing : 0)))
                    text: row.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.page.ink
                    font: Theme.manrope(PageMetrics.rowTitleSize, Font.DemiBold)
                    Accessible.ignored: true
                }

                RecurringRowBadge {
                    id: badge

                    objectName: "notSeenBadge"
                    visible: row.notSeen
                    x: titleText.width + PageMetrics.rowTitleAccessorySpacing
                    anchors.verticalCenter: titleText.verticalCenter
                    text: qsTr("Not seen")
                    tone: PageTone.Warning
                    Accessible.ignored: true
                }

                Text {
                    id: amount

                    objectName: "rowTrailing"
                    anchors.right: parent.right
                    anchors.baseline: titleText.baseline
                    text: row.amountText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: row.amountIsPositive ? Theme.page.positive : Theme.page.ink
                    font: Theme.displayFontSized(Theme.Title2, PageMetrics.rowTrailingSize / PageMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                    Accessible.ignored: true
                }
            }

            Row {
                id: subtitleLine

                objectName: "rowSubtitle"
                width: textColumn.width
                Accessible.ignored: true

                Text {
                    id: dayText

                    text: row.shortDay
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.secondaryText
                    font: Theme.manrope(RecurringCalendarMetrics.listSubtitleSize, Font.DemiBold)
                }

                Text {
                    id: relativeLabel

                    objectName: "rowRelative"
                    visible: row.relativePart !== ""
                    text: row.relativePart
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: row.notSeen ? Theme.page.toneColor(PageTone.Warning) : Theme.page.tertiaryText
                    font: row.notSeen ? Theme.manrope(RecurringCalendarMetrics.listSubtitleSize, Font.Bold) : row.subtitleFont
                }

                Text {
                    visible: row.detailPart !== ""
                    width: Math.max(0, Math.min(implicitWidth, subtitleLine.width - dayText.width
                        - (relativeLabel.visible ? relativeLabel.width : 0)))
                    text: row.detailPart
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.page.tertiaryText
                    font: row.subtitleFont
                }
            }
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
