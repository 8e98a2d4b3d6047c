pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One stat under the trends hero's chart: its label over the value, "was" and the previous
// value, and the change in its tone when there is one. Read as one element.
Column {
    id: cell

    required property string key
    required property string label
    required property string value
    required property string previous
    required property string change
    required property int tone
    required property string accessibleText

    objectName: "trendsStat-" + cell.key
    spacing: TrendsMetrics.statCellSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.accessibleText

    AnalyticsHeroLabel {
        width: cell.width
        text: cell.label
        Accessible.ignored: true
    }

    Column {
        width: cell.width
        spacing: TrendsMetrics.statTextSpacing

        Text {
            objectName: "statValue"
            width: cell.width
            text: cell.value
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.ink
            font: Theme.displayFontSized(Theme.Title2, TrendsMetrics.statValueSize / PageMetrics.displayDrawnScale,
                                         Font.DemiBold, true)
            Accessible.ignored: true
        }

        Text {
            objectName: "statPrevious"
            width: cell.width
            text: cell.previous
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.tertiaryText
            font: Theme.manrope(TrendsMetrics.statPreviousSize, Font.Normal)
            Accessible.ignored: true
        }

        Text {
            objectName: "statChange"
            visible: cell.change !== ""
            width: cell.width
            text: cell.change
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.toneColor(cell.tone)
            font: Theme.displayFontSized(Theme.Title2, TrendsMetrics.statChangeSize / PageMetrics.displayDrawnScale,
                                         Font.Bold, true)
            Accessible.ignored: true
        }
    }
}
