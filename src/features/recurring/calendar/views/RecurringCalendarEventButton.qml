pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Recurring

// One expected occurrence in a day cell: a tinted chip with an accent bar on its leading edge,
// the series' marker and name over the amount, outlined while its series is selected. A button.
Item {
    id: chip

    required property string name
    required property string amountText
    required property string date
    required property int tone // a PageTone, or -1: the series' own colour
    required property bool hasLook
    required property string emoji
    required property color lookColor // invalid: the kind's tint
    required property int lookTint
    required property bool isSelected
    required property bool notSeen
    required property string tooltip
    required property string accessibleName
    // Shown when the chip is too narrow for the whole amount.
    property string shortAmountText: chip.amountText

    readonly property color lookTintColor: RecurringPalette.tintOr(lookTint, lookColor)
    readonly property color markColor: hasLook ? lookTintColor : Theme.page.toneColor(PageTone.Muted)
    readonly property color accent: tone >= 0 ? Theme.page.toneFillColor(tone) : markColor
    readonly property color amountColor: tone >= 0 ? Theme.page.toneColor(tone) : Theme.page.bodyText

    readonly property bool hovered: hover.hovered

    signal clicked()

    implicitWidth: RecurringCalendarMetrics.chipPaddingLeading + content.implicitWidth + RecurringCalendarMetrics.chipPaddingTrailing
    implicitHeight: Math.max(RecurringCalendarMetrics.chipMinHeight, content.implicitHeight + 2 * RecurringCalendarMetrics.chipPaddingV)
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: chip.clicked()
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.text: tooltip
    Controls.ToolTip.delay: RecurringCalendarMetrics.tooltipDelay

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: chip.clicked()
    }

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: RecurringCalendarMetrics.chipRadius
            color: Qt.alpha(chip.accent, RecurringCalendarMetrics.chipFillOpacity)
        }

        // The bar is the leading sliver of the chip's own rounded shape, so its corners follow it.
        Item {
            width: RecurringCalendarMetrics.chipBarWidth
            height: parent.height
            clip: true

            Rectangle {
                width: chip.width
                height: parent.height
                radius: RecurringCalendarMetrics.chipRadius
                color: chip.accent
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: RecurringCalendarMetrics.chipRadius
            visible: chip.hovered
            color: Theme.chipHoverWash
        }

        Rectangle {
            objectName: "chipSelection"
            anchors.fill: parent
            radius: RecurringCalendarMetrics.chipRadius
            visible: chip.isSelected
            color: "transparent"
            border.width: RecurringCalendarMetrics.chipSelectedStroke
            border.color: Theme.page.ink
        }
    }

    Column {
        id: content

        x: RecurringCalendarMetrics.chipPaddingLeading
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, chip.width - x - RecurringCalendarMetrics.chipPaddingTrailing)
        Accessible.ignored: true

        Item {
            width: parent.width
            implicitWidth: marker.width + RecurringCalendarMetrics.chipMarkerSpacing + nameText.implicitWidth
            height: Math.max(marker.height, nameText.implicitHeight)

            Item {
                id: marker

                anchors.verticalCenter: parent.verticalCenter
                width: emojiText.visible ? emojiText.implicitWidth : RecurringCalendarMetrics.chipDotSize
                height: emojiText.visible ? emojiText.implicitHeight : RecurringCalendarMetrics.chipDotSize

                Text {
                    id: emojiText

                    visible: chip.hasLook && chip.emoji !== ""
                    text: chip.emoji
                    textFormat: Text.PlainText
                    color: Theme.page.ink
                    font: Theme.manrope(RecurringCalendarMetrics.chipTextSize, Font.Normal)
                }

                Rectangle {
                    visible: !emojiText.visible
                    anchors.fill: parent
                    radius: width / 2
                    color: chip.markColor
                }
            }

            // A name is left to the tooltip when not even its first three letters fit.
            TextMetrics {
                id: nameStart

                text: chip.name.substring(0, 3) + "\u2026"
                font: nameText.font
            }

            Text {
                id: nameText

                objectName: "chipName"
                visible: nameText.implicitWidth <= nameText.width || nameStart.advanceWidth <= nameText.width
                x: marker.width + RecurringCalendarMetrics.chipMarkerSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - x)
                text: chip.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.page.ink
                font: Theme.manrope(RecurringCalendarMetrics.chipTextSize, Font.DemiBold)
            }
        }

        TextMetrics {
            id: wholeAmount

            text: chip.amountText
            font: amountLabel.font
        }

        Text {
            id: amountLabel

            objectName: "chipAmount"
            width: parent.width
            text: wholeAmount.advanceWidth <= width ? chip.amountText : chip.shortAmountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: chip.amountColor
            font: Theme.displayFontSized(Theme.Title2, RecurringCalendarMetrics.chipAmountSize / PageMetrics.displayDrawnScale,
                                         Font.Normal, true)
        }
    }
}
