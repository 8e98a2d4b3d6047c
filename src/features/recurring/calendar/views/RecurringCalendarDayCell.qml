pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One cell of the month grid: a blank, or a day with its number (today's marked) over the chips
// of its expected occurrences, in a rounded frame.
Item {
    id: cell

    // {key, day, isBlank, isToday, isPast, chips} as the calendar model gives it.
    required property var cellData

    readonly property bool isBlank: cellData.isBlank
    readonly property bool isToday: cellData.isToday
    readonly property bool isPast: cellData.isPast

    signal chipClicked(string seriesId)

    objectName: isBlank ? "" : "recurring-calendar-day-" + cellData.key
    implicitHeight: Math.max(RecurringCalendarMetrics.cellMinHeight, content.implicitHeight + 2 * RecurringCalendarMetrics.cellPadding)
    Accessible.role: Accessible.Grouping
    Accessible.selected: isToday

    Rectangle {
        anchors.fill: parent
        visible: cell.isToday
        radius: RecurringCalendarMetrics.cellRadius
        color: Qt.alpha(Theme.page.accent, RecurringCalendarMetrics.todayFillOpacity)
    }

    Rectangle {
        objectName: "dayFrame"
        anchors.fill: parent
        visible: !cell.isBlank
        radius: RecurringCalendarMetrics.cellRadius
        color: "transparent"
        border.width: RecurringCalendarMetrics.cellBorderWidth
        border.color: cell.isToday ? Theme.page.accent : cell.isPast ? Theme.page.divider : Theme.page.rule
    }

    Column {
        id: content

        visible: !cell.isBlank
        x: RecurringCalendarMetrics.cellPadding
        y: RecurringCalendarMetrics.cellPadding
        width: Math.max(0, cell.width - 2 * RecurringCalendarMetrics.cellPadding)
        spacing: RecurringCalendarMetrics.cellSpacing

        Row {
            spacing: RecurringCalendarMetrics.dayHeaderSpacing
            opacity: cell.isPast ? RecurringCalendarMetrics.pastHeaderOpacity : 1

            Text {
                id: dayNumber

                text: String(cell.cellData.day)
                textFormat: Text.PlainText
                color: cell.isToday ? Theme.page.info : Theme.page.bodyText
                font: Theme.displayFontSized(Theme.Title2, RecurringCalendarMetrics.dayNumberSize / PageMetrics.displayDrawnScale,
                                             cell.isToday ? Font.ExtraBold : Font.Normal, true)
            }

            Text {
                objectName: "todayLabel"
                visible: cell.isToday
                anchors.baseline: dayNumber.baseline
                text: qsTr("TODAY")
                textFormat: Text.PlainText
                color: Theme.page.info
                font: Theme.tracked(Theme.manrope(RecurringCalendarMetrics.todayLabelSize, Font.ExtraBold),
                                    RecurringCalendarMetrics.todayLabelTracking)
            }
        }

        Repeater {
            model: cell.cellData.chips

            RecurringCalendarEventButton {
                required property var modelData

                objectName: "recurring-calendar-chip-" + modelData.identity
                width: content.width
                name: modelData.name
                amountText: modelData.amountText
                shortAmountText: modelData.shortAmountText
                date: modelData.date
                tone: modelData.tone
                hasLook: modelData.hasLook
                emoji: modelData.emoji
                lookColor: modelData.lookColor
                lookTint: modelData.lookTint
                isSelected: modelData.isSelected
                notSeen: modelData.notSeen
                tooltip: modelData.tooltip
                accessibleName: modelData.accessibleName
                onClicked: cell.chipClicked(modelData.seriesId)
            }
        }
    }
}
