pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The hovered bucket's read-out: its title, the two amounts and their difference under a
// hairline. It takes its ideal size, at least the minimum width.
ChartReadout {
    id: card

    required property TrendComparisonChartModel model

    // The widest of the title and the amount lines at their own sizes, read from the lines.
    contentWidth: {
        let widest = title.implicitWidth;
        for (let i = 0; i < lines.count; ++i) {
            const line = lines.itemAt(i);
            if (line)
                widest = Math.max(widest, line.implicitWidth);
        }
        return widest;
    }
    minWidth: TrendsMetrics.tooltipMinWidth
    paddingH: TrendsMetrics.tooltipPaddingH
    paddingV: TrendsMetrics.tooltipPaddingV
    radius: TrendsMetrics.tooltipRadius
    fill: AnalyticsPalette.cardFill
    borderWidth: TrendsMetrics.tooltipBorderWidth
    borderColor: Theme.page.rule
    contentSpacing: TrendsMetrics.tooltipSpacing

    Text {
        id: title

        objectName: "trendComparisonTooltipTitle"
        bottomPadding: TrendsMetrics.tooltipTitleBottomPadding
        text: card.model.hover.title
        textFormat: Text.PlainText
        font: Theme.manrope(TrendsMetrics.tooltipTextSize, Font.DemiBold)
        color: Theme.page.bodyText
    }

    Repeater {
        id: lines

        model: card.model.tooltipLines

        delegate: Item {
            id: line

            required property var modelData
            readonly property real topSpace: line.modelData.isDifference
                ? TrendsMetrics.tooltipDividerTopPadding + TrendsMetrics.tooltipDividerHeight
                  + TrendsMetrics.tooltipDifferenceTopPadding
                : 0

            width: card.innerWidth
            implicitWidth: name.implicitWidth + Kit.rowSpacing + amount.implicitWidth
            implicitHeight: line.topSpace + Math.max(name.implicitHeight, amount.implicitHeight)
            height: implicitHeight

            Rectangle {
                visible: line.modelData.isDifference
                y: TrendsMetrics.tooltipDividerTopPadding
                width: parent.width
                height: TrendsMetrics.tooltipDividerHeight
                color: Theme.page.rule
            }
            Text {
                id: name

                y: line.topSpace + (line.height - line.topSpace - implicitHeight) / 2
                text: line.modelData.name
                textFormat: Text.PlainText
                font: Theme.manrope(TrendsMetrics.tooltipTextSize, Font.Normal)
                color: Theme.page.bodyText
            }
            Text {
                id: amount

                anchors.right: parent.right
                y: line.topSpace + (line.height - line.topSpace - implicitHeight) / 2
                text: line.modelData.amount
                textFormat: Text.PlainText
                // Monospaced digits: the text builder takes the design size, drawn at the display scale.
                font: Theme.textFontSized(Theme.Body, TrendsMetrics.tooltipTextSize / PageMetrics.displayDrawnScale,
                                          Font.DemiBold, true)
                color: Theme.page.ink
            }
        }
    }
}
