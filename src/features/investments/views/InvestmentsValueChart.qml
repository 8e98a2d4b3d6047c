pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Investments

// The value history of the chosen range: the shaded area and the line, the value labels on the
// trailing edge over their grid, the date labels below, and the hovered point's rule, dot and
// read-out.
Item {
    id: chartView

    required property InvestmentsValueChartModel chart

    objectName: "investments.history.chart"
    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Value history")

    Binding {
        target: chartView.chart
        property: "size"
        value: Qt.size(chartView.width, chartView.height)
    }

    component AxisLabel: Text {
        textFormat: Text.PlainText
        font: Theme.manrope(InvestmentsMetrics.chartLabelSize, Font.Normal)
        color: Theme.page.tertiaryText
        Accessible.ignored: true
    }

    ChartCanvas {
        id: canvas

        anchors.fill: parent
        xMin: chartView.chart.frame.xMin
        xMax: chartView.chart.frame.xMax
        yMin: chartView.chart.frame.yMin
        yMax: chartView.chart.frame.yMax
        insetTop: chartView.chart.frame.insetTop
        insetRight: chartView.chart.frame.insetRight
        insetBottom: chartView.chart.frame.insetBottom

        LineMark {
            points: chartView.chart.frame.gridLines
            color: Theme.page.hairline
            lineWidth: InvestmentsMetrics.chartGridWidth
        }

        AreaMark {
            points: chartView.chart.points
            toBottomEdge: false
            baselineValue: chartView.chart.frame.yMin
            topColor: Qt.alpha(Theme.page.accent, InvestmentsMetrics.chartAreaOpacity)
            bottomColor: Qt.alpha(Theme.page.accent, 0)
        }

        LineMark {
            points: chartView.chart.points
            color: Theme.page.accent
            lineWidth: InvestmentsMetrics.chartLineWidth
            cap: StrokedMark.Round
            join: StrokedMark.Round
        }

        PointMark {
            points: chartView.chart.lonePoints
            color: Theme.page.accent
            symbolSize: InvestmentsMetrics.chartDotSymbol
        }

        RuleMark {
            visible: chartView.chart.hover.index >= 0
            orientation: Qt.Vertical
            value: chartView.chart.hover.index
            startInset: chartView.chart.frame.insetTop
            endInset: chartView.chart.frame.insetBottom
            color: Theme.page.tertiaryText
            lineWidth: InvestmentsMetrics.chartRuleWidth
            dashes: [3, 3]
        }

        PointMark {
            points: chartView.chart.hover.points
            color: Theme.page.accent
            symbolSize: InvestmentsMetrics.chartDotSymbol
        }
    }

    // The value labels, each centred on its grid line, kept inside the chart.
    Repeater {
        model: chartView.chart.frame.tickLabels

        AxisLabel {
            id: valueLabel

            required property var modelData

            x: chartView.width - chartView.chart.frame.insetRight + InvestmentsMetrics.chartLabelGap
            y: Math.max(0, Math.min(chartView.height - chartView.chart.frame.insetBottom - height, valueLabel.modelData.y - height / 2))
            text: valueLabel.modelData.label
        }
    }

    // The date labels: the first starts at its point, the last ends at it, the others centre.
    Repeater {
        model: chartView.chart.dateLabels

        AxisLabel {
            id: dateLabel

            required property var modelData
            // The canvas's size and range are named so that the label follows them.
            readonly property real at: canvas.width > canvas.insetLeft + canvas.insetRight && canvas.xMax > canvas.xMin
                ? canvas.pixelFor(Qt.point(dateLabel.modelData.x, canvas.yMin)).x : 0

            x: dateLabel.modelData.anchor === InvestmentsValueChartModel.TopLeading ? dateLabel.at
               : dateLabel.modelData.anchor === InvestmentsValueChartModel.TopTrailing ? dateLabel.at - width
               : dateLabel.at - width / 2
            y: chartView.height - chartView.chart.frame.insetBottom + InvestmentsMetrics.chartLabelGap
            text: dateLabel.modelData.label
        }
    }

    ChartReadout {
        objectName: "investments.history.readout"
        visible: chartView.chart.hover.index >= 0
        canvas: canvas
        value: Qt.point(chartView.chart.hover.index, chartView.chart.frame.yMax)
        placement: ChartAnnotation.Top
        spacing: InvestmentsMetrics.readoutGap
        paddingH: InvestmentsMetrics.readoutPaddingH
        paddingV: InvestmentsMetrics.readoutPaddingV
        radius: InvestmentsMetrics.readoutRadius
        fill: Theme.panelBackground
        borderColor: Theme.page.hairline
        contentSpacing: InvestmentsMetrics.readoutSpacing

        Text {
            text: chartView.chart.hover.title
            textFormat: Text.PlainText
            font: Theme.manrope(InvestmentsMetrics.readoutDateSize, Font.DemiBold)
            color: Theme.page.tertiaryText
            Accessible.ignored: true
        }

        Text {
            text: chartView.chart.hover.text
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2,
                InvestmentsMetrics.readoutValueSize / InvestmentsMetrics.displayDrawnScale, Font.DemiBold, true)
            color: Theme.page.ink
            Accessible.ignored: true
        }
    }

    HoverHandler {
        id: hover

        onPointChanged: {
            if (hover.hovered)
                chartView.chart.hoverAt(hover.point.position.x);
        }
        onHoveredChanged: {
            if (!hover.hovered)
                chartView.chart.endHover();
        }
    }
}
