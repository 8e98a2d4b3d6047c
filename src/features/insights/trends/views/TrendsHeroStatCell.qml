pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One stat under the trends hero's chart: its label over the value, "was" and the previous
// value, and the change in its tone when there is one. Read as one element.
Item {
    id: cell

    required property string key
    required property string label
    required property string value
    required property string previous
    required property string change
    required property int tone
    required property string accessibleText

    objectName: "trendsStat-" + cell.key
    // Sized by its texts, so that the row that holds it can share out its width.
    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth, previousText.implicitWidth,
                            changeText.visible ? changeText.implicitWidth : 0)
    implicitHeight: stack.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.accessibleText

    Column {
        id: stack

        width: cell.width
        spacing: TrendsMetrics.statCellSpacing

        AnalyticsHeroLabel {
            id: labelText

            width: cell.width
            text: cell.label
            Accessible.ignored: true
        }

        Column {
            width: cell.width
            spacing: TrendsMetrics.statTextSpacing

            Text {
                id: valueText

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
                id: previousText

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
                id: changeText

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
}
