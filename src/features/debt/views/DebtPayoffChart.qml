pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Debt

// One payoff simulation: the remaining balance falling to zero and the debts still open (on
// the money axis, their ticks on the right), the hovered month's rule, dots and read-out, and
// the starting balance, projected interest and length under it.
Column {
    id: view

    required property DebtPayoffChartModel chart
    readonly property font labelFont: Theme.manrope(DebtMetrics.chartLabelSize, Font.Normal)

    spacing: DebtMetrics.chartSpacing

    Text {
        text: view.chart.title
        textFormat: Text.PlainText
        font.family: Theme.manrope(DebtMetrics.chartTitleSize, Font.DemiBold).family
        font.pixelSize: DebtMetrics.chartTitleSize
        font.weight: Font.DemiBold
        font.letterSpacing: DebtMetrics.chartTitleTracking
        color: Theme.page.secondaryText
    }

    QtObject {
        id: _private

        // The canvas's size and range are read here so that a label follows them: the chart is
        // laid out, and its data may come, after the labels are made.
        function yFor(value: real): real {
            return canvas.height > canvas.insetTop + canvas.insetBottom && canvas.yMax > canvas.yMin ? canvas.pixelFor(Qt.point(canvas.xMin, value)).y : 0;
        }
        function xFor(value: real): real {
            return canvas.width > canvas.insetLeft + canvas.insetRight && canvas.xMax > canvas.xMin ? canvas.pixelFor(Qt.point(value, canvas.yMin)).x : 0;
        }
    }

    Item {
        id: plot

        objectName: "debt-payoff-chart"
        width: view.width
        height: DebtMetrics.chartHeight
        Accessible.role: Accessible.Chart
        Accessible.name: view.chart.accessibleName

        ChartCanvas {
            id: canvas

            anchors.fill: parent
            xMin: view.chart.frame.xMin
            xMax: view.chart.frame.xMax
            yMin: view.chart.frame.yMin
            yMax: view.chart.frame.yMax
            insetLeft: DebtMetrics.chartInsetStart
            insetRight: DebtMetrics.chartInsetEnd
            insetTop: DebtMetrics.chartInsetTop
            insetBottom: DebtMetrics.chartInsetBottom

            LineMark {
                points: view.chart.frame.gridLines
                color: Qt.alpha(Theme.page.track, DebtMetrics.chartGridOpacity)
                lineWidth: Kit.hairlineWidth
                dashes: [3, 3]
            }

            AreaMark {
                points: view.chart.balancePoints
                curve: ChartMark.Monotone
                topColor: Qt.alpha(DebtPalette.green, DebtMetrics.chartAreaOpacity)
                bottomColor: Qt.alpha(DebtPalette.green, DebtMetrics.chartAreaOpacity)
            }

            LineMark {
                points: view.chart.balancePoints
                curve: ChartMark.Monotone
                color: DebtPalette.green
                lineWidth: DebtMetrics.chartLineWidth
            }

            LineMark {
                points: view.chart.debtPoints
                curve: ChartMark.Monotone
                color: DebtPalette.blue
                lineWidth: DebtMetrics.chartLineWidth
            }

            RuleMark {
                visible: view.chart.hover.index >= 0
                orientation: Qt.Vertical
                value: view.chart.hover.index
                color: Theme.page.track
                lineWidth: DebtMetrics.chartRuleWidth
            }

            PointMark {
                points: view.chart.hover.points
                color: DebtPalette.green
                symbolSize: DebtMetrics.chartDotSymbol
            }

            PointMark {
                points: view.chart.hoverDebtMarks
                color: DebtPalette.blue
                symbolSize: DebtMetrics.chartDotSymbol
            }
        }

        // The money axis on the left, the count axis on the right.
        Repeater {
            model: view.chart.balanceTicks

            Text {
                id: balanceTick

                required property var modelData

                objectName: "debt-chart-balance-tick"
                x: DebtMetrics.chartInsetStart - width - DebtMetrics.figuresSpacing / 2
                y: _private.yFor(balanceTick.modelData.value) - height / 2
                text: balanceTick.modelData.label
                textFormat: Text.PlainText
                font: view.labelFont
                color: Theme.page.secondaryText
            }
        }

        Repeater {
            model: view.chart.debtTicks

            Text {
                id: debtTick

                required property var modelData

                objectName: "debt-chart-count-tick"
                x: plot.width - DebtMetrics.chartInsetEnd + DebtMetrics.figuresSpacing / 2
                y: _private.yFor(debtTick.modelData.value) - height / 2
                text: debtTick.modelData.label
                textFormat: Text.PlainText
                font: view.labelFont
                color: Theme.page.secondaryText
            }
        }

        Repeater {
            model: view.chart.monthTicks

            Text {
                id: monthTick

                required property var modelData

                objectName: "debt-chart-month-tick"
                x: Math.max(0, Math.min(plot.width - width, _private.xFor(monthTick.modelData.x) - width / 2))
                anchors.bottom: parent.bottom
                text: monthTick.modelData.label
                textFormat: Text.PlainText
                font: view.labelFont
                color: Theme.page.secondaryText
            }
        }

        ChartReadout {
            objectName: "debt-chart-readout"
            visible: view.chart.hover.index >= 0
            canvas: canvas
            value: Qt.point(view.chart.hover.index, view.chart.frame.yMax)
            placement: ChartAnnotation.Top
            paddingH: DebtMetrics.calloutPaddingH
            paddingV: DebtMetrics.calloutPaddingV
            radius: DebtMetrics.calloutRadius
            fill: DebtPalette.panelSurface
            borderColor: Theme.page.track
            contentSpacing: DebtMetrics.calloutSpacing

            Text {
                text: view.chart.hover.title
                textFormat: Text.PlainText
                font: Theme.manrope(DebtMetrics.calloutTextSize, Font.DemiBold)
                color: Theme.page.ink
            }

            Text {
                text: view.chart.hover.text
                textFormat: Text.PlainText
                font: Theme.manrope(DebtMetrics.calloutTextSize, Font.Normal)
                color: DebtPalette.green
            }

            Text {
                text: view.chart.hoverDebtsText
                textFormat: Text.PlainText
                font: Theme.manrope(DebtMetrics.calloutTextSize, Font.Normal)
                color: DebtPalette.blue
            }
        }

        HoverHandler {
            onPointChanged: {
                if (hovered)
                    view.chart.setHoverIndex(canvas.sampleIndexAt(point.position.x, view.chart.pointCount));
            }
            onHoveredChanged: {
                if (!hovered)
                    view.chart.setHoverIndex(-1);
            }
        }
    }

    // The figures under a rule; the rule stands in the column's spacing.
    Rectangle {
        width: view.width
        height: Kit.hairlineWidth
        color: Theme.page.track
    }

    Row {
        width: view.width
        topPadding: DebtMetrics.figuresTopPadding - DebtMetrics.chartSpacing
        spacing: DebtMetrics.figuresSpacing

        Repeater {
            model: [
                {caption: qsTr("Starting balance"), value: view.chart.startText, tint: DebtPalette.green},
                {caption: qsTr("Projected interest"), value: view.chart.interestText, tint: DebtPalette.amber},
                {caption: qsTr("Full timeline"), value: view.chart.timelineText, tint: Theme.page.ink}
            ]

            Column {
                id: figure

                required property var modelData

                width: (view.width - 2 * DebtMetrics.figuresSpacing) / 3
                Accessible.role: Accessible.StaticText
                Accessible.name: figure.modelData.caption + ", " + figure.modelData.value

                Text {
                    text: figure.modelData.caption
                    font: Theme.manrope(DebtMetrics.figureCaptionSize, Font.Normal)
                    color: Theme.page.secondaryText
                }

                Text {
                    width: parent.width
                    text: figure.modelData.value
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: DebtMetrics.figureValueSize * 0.8
                    font: Theme.manrope(DebtMetrics.figureValueSize, Font.DemiBold)
                    color: figure.modelData.tint
                }
            }
        }
    }
}
