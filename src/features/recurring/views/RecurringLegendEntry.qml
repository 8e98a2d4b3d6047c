pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// One kind in the hero's legend: its dot, its short word and its monthly amount on one
// baseline, at its own size (the legend moves it to the next line rather than cut it).
Item {
    id: entry

    required property string shortLabel
    required property string amountText
    required property int tint

    implicitWidth: amount.x + amount.implicitWidth
    implicitHeight: Math.max(label.y + label.implicitHeight, amount.y + amount.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: shortLabel + ", " + amountText

    Rectangle {
        objectName: "legendDot"
        width: RecurringMetrics.legendDotSize
        height: RecurringMetrics.legendDotSize
        radius: width / 2
        y: label.y + label.baselineOffset - RecurringMetrics.legendDotRise - height
        color: RecurringPalette.tint(entry.tint)
        Accessible.ignored: true
    }

    Text {
        id: label

        x: RecurringMetrics.legendDotSize + RecurringMetrics.legendEntrySpacing
        y: Math.max(0, amount.baselineOffset - baselineOffset)
        text: entry.shortLabel
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: Theme.page.secondaryText
        font: Theme.manrope(RecurringMetrics.legendTextSize, Font.Normal)
        Accessible.ignored: true
    }

    Text {
        id: amount

        x: label.x + label.implicitWidth + RecurringMetrics.legendEntrySpacing
        y: Math.max(0, label.baselineOffset - baselineOffset)
        text: entry.amountText
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: Theme.page.ink
        font: Theme.displayFontSized(Theme.Title2, RecurringMetrics.legendTextSize / RecurringMetrics.displayDrawnScale,
                                     Font.DemiBold, true)
        Accessible.ignored: true
    }
}
