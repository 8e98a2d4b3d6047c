pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The hovered bucket's card: its title, the two amounts and their difference under a hairline.
// It takes its ideal size, at least the minimum width; the chart places it.
Rectangle {
    id: card

    required property TrendComparisonChartModel model

    // The widest of the title and the amount lines at their own sizes, read from the lines.
    readonly property real contentWidth: {
        let widest = title.implicitWidth;
        for (let i = 0; i < lines.count; ++i) {
            const line = lines.itemAt(i);
            if (line)
                widest = Math.max(widest, line.implicitWidth);
        }
        return widest;
    }

    objectName: "trendComparisonTooltipCard"
    width: Math.max(TrendsMetrics.tooltipMinWidth, card.contentWidth + 2 * TrendsMetrics.tooltipPaddingH)
    height: stack.implicitHeight + 2 * TrendsMetrics.tooltipPaddingV
    radius: TrendsMetrics.tooltipRadius
    color: AnalyticsPalette.cardFill
    border.width: TrendsMetrics.tooltipBorderWidth
    border.color: Theme.page.rule

    Column {
        id: stack

        x: TrendsMetrics.tooltipPaddingH
        y: TrendsMetrics.tooltipPaddingV
        width: card.width - 2 * TrendsMetrics.tooltipPaddingH
        spacing: TrendsMetrics.tooltipSpacing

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

                width: stack.width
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
}
