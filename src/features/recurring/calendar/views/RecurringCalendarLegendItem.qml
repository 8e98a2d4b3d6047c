pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One item of the calendar's legend: a small dot resting just above the label's baseline.
Item {
    id: item

    required property string label
    required property color dotColor

    implicitWidth: dot.width + RecurringCalendarMetrics.legendItemSpacing + text.implicitWidth
    implicitHeight: text.implicitHeight
    baselineOffset: text.baselineOffset

    Rectangle {
        id: dot

        y: text.baselineOffset - RecurringCalendarMetrics.legendDotBaselineGap - height
        width: RecurringCalendarMetrics.legendDotSize
        height: RecurringCalendarMetrics.legendDotSize
        radius: width / 2
        color: item.dotColor
    }

    Text {
        id: text

        x: dot.width + RecurringCalendarMetrics.legendItemSpacing
        text: item.label
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: Theme.page.bodyText
        font: Theme.manrope(RecurringCalendarMetrics.captionSize, Font.Normal)
    }
}
