pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Insights

// Income rising from a zero line and spending hanging below it, one column per period, with the
// net as a line across them (green above zero, red below) and a dot per column; a dashed grid
// with amount ticks, period labels under the plot, the hovered column with its card, and the
// legend. When there is nothing to draw, the empty text in a frame of the chart's height.
// Everything is placed by the model; the view reports its width and the card's size.
Item {
    id: chart

    required property CashFlowMirrorChartModel model

    readonly property color incomeColor: AnalyticsPalette.income
    readonly property color spendColor: AnalyticsPalette.spend

    function toneColor(tone: int): color {
        switch (tone) {
        case CashFlowMirrorChartModel.Positive:
            return Theme.desktop.positive;
        case CashFlowMirrorChartModel.Negative:
            return Theme.desktop.negative;
        default:
            return Theme.desktop.muted;
        }
    }

    objectName: "cashFlowMirrorChart"
    implicitHeight: chart.model.isEmpty ? chart.model.height
                                        : chart.model.height + CashFlowMirrorMetrics.legendSpacing + legend.implicitHeight

    Binding {
        target: chart.model
        property: "width"
        value: chart.width
    }
    Binding {
        target: chart.model
        property: "tooltipWidth"
        value: tooltip.implicitWidth
    }
    Binding {
        target: chart.model
        property: "tooltipHeight"
        value: tooltip.implicitHeight
    }

    // A change of periods moves the old shapes into the new ones; at once under reduced motion.
    NumberAnimation {
        id: transition

        target: chart.model
        property: "progress"
        from: 0
        to: 1
        duration: Theme.reduceMotion ? 0 : PageMetrics.tweenDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeOut
    }
    Connections {
        target: chart.model

        function onTransitionStarted() {
            if (transition.duration > 0)
                transition.restart();
            else
                chart.model.progress = 1;
        }
    }

    Text {
        objectName: "cashFlowMirrorEmpty"
        visible: chart.model.isEmpty
        width: chart.width
        height: chart.model.height
        text: chart.model.emptyText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font: Theme.manrope(CashFlowMirrorMetrics.cashFlowMirrorEmptyTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    component AxisLabel: Text {
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Theme.manrope(CashFlowMirrorMetrics.axisLabelSize, Font.Normal)
        color: AnalyticsPalette.chartAxisLabel
        // The plot speaks as one element: its summary.
        Accessible.ignored: true
    }

    Item {
        id: plot

        objectName: "cashFlowMirrorPlot"
        visible: !chart.model.isEmpty
        width: chart.width
        height: chart.model.height
        Accessible.role: Accessible.Graphic
        Accessible.name: chart.model.summary

        Rectangle {
            objectName: "cashFlowMirrorHoverColumn"
            visible: chart.model.hover.index >= 0
            x: chart.model.hoverColumnX
            y: chart.model.frame.plotTop
            width: chart.model.slotWidth
            height: chart.model.frame.plotBottom - chart.model.frame.plotTop
            color: AnalyticsPalette.hoverColumn
        }

        ChartCanvas {
            objectName: "cashFlowMirrorGrid"
            anchors.fill: parent
            xMax: Math.max(plot.width, 1)
            yMax: Math.max(plot.height, 1)

            LineMark {
                points: chart.model.frame.gridLines
                color: AnalyticsPalette.chartGrid
                lineWidth: CashFlowMirrorMetrics.gridLineWidth
                cap: StrokedMark.Butt
                dashes: [CashFlowMirrorMetrics.gridDash, CashFlowMirrorMetrics.gridDash]
            }
        }

        Repeater {
            model: chart.model.frame.tickLabels

            delegate: AxisLabel {
                required property var modelData

                width: CashFlowMirrorMetrics.tickLabelWidth
                y: modelData.y - implicitHeight / 2
                horizontalAlignment: Text.AlignRight
                text: modelData.label
            }
        }

        Repeater {
            model: chart.model.columnLabels

            delegate: AxisLabel {
                required property var modelData

                x: modelData.x - implicitWidth / 2
                y: chart.model.columnLabelY - implicitHeight / 2
                text: modelData.label
            }
        }

        ChartCanvas {
            objectName: "cashFlowMirrorMarks"
            anchors.fill: parent
            xMax: Math.max(plot.width, 1)
            yMax: Math.max(plot.height, 1)

            BarMark {
                points: chart.model.incomePoints
                barWidth: chart.model.barWidth
                baselineValue: chart.model.baselineValue
                cornerRadius: CashFlowMirrorMetrics.barCornerRadius
                color: Qt.alpha(chart.incomeColor, CashFlowMirrorMetrics.barOpacity)
            }
            BarMark {
                points: chart.model.incomeDimPoints
                barWidth: chart.model.barWidth
                baselineValue: chart.model.baselineValue
                cornerRadius: CashFlowMirrorMetrics.barCornerRadius
                color: Qt.alpha(chart.incomeColor, CashFlowMirrorMetrics.barDimOpacity)
            }
            BarMark {
                points: chart.model.spendPoints
                barWidth: chart.model.barWidth
                baselineValue: chart.model.baselineValue
                cornerRadius: CashFlowMirrorMetrics.barCornerRadius
                color: Qt.alpha(chart.spendColor, CashFlowMirrorMetrics.barOpacity)
            }
            BarMark {
                points: chart.model.spendDimPoints
                barWidth: chart.model.barWidth
                baselineValue: chart.model.baselineValue
                cornerRadius: CashFlowMirrorMetrics.barCornerRadius
                color: Qt.alpha(chart.spendColor, CashFlowMirrorMetrics.barDimOpacity)
            }
        }

        Rectangle {
            objectName: "cashFlowMirrorZeroLine"
            x: chart.model.frame.plotLeft
            y: chart.model.zeroY - height / 2
            width: chart.model.frame.plotWidth
            height: CashFlowMirrorMetrics.zeroLineHeight
            color: AnalyticsPalette.baseline
        }

        ChartCanvas {
            objectName: "cashFlowMirrorNet"
            anchors.fill: parent
            xMax: Math.max(plot.width, 1)
            yMax: Math.max(plot.height, 1)

            // Mixed nets: one line, green over the zero line and red under it.
            LineMark {
                visible: chart.model.netMixed
                points: chart.model.netPoints
                color: Theme.desktop.positive
                lineWidth: CashFlowMirrorMetrics.netLineWidth
                cap: StrokedMark.Round
                join: StrokedMark.Round
                clippedY: true
                clipY: 0
                clipHeight: Math.max(chart.model.zeroY, 0)
            }
            LineMark {
                visible: chart.model.netMixed
                points: chart.model.netPoints
                color: Theme.desktop.negative
                lineWidth: CashFlowMirrorMetrics.netLineWidth
                cap: StrokedMark.Round
                join: StrokedMark.Round
                clippedY: true
                clipY: chart.model.zeroY
                clipHeight: Math.max(plot.height - chart.model.zeroY, 0)
            }
            LineMark {
                visible: !chart.model.netMixed
                points: chart.model.netPoints
                color: chart.toneColor(chart.model.netTone)
                lineWidth: CashFlowMirrorMetrics.netLineWidth
                cap: StrokedMark.Round
                join: StrokedMark.Round
            }
            PointMark {
                points: chart.model.positiveDots
                color: Theme.desktop.positive
                symbolSize: chart.model.dotSymbolSize
            }
            PointMark {
                points: chart.model.negativeDots
                color: Theme.desktop.negative
                symbolSize: chart.model.dotSymbolSize
            }
            PointMark {
                points: chart.model.zeroDots
                color: Theme.desktop.muted
                symbolSize: chart.model.dotSymbolSize
            }
            PointMark {
                points: chart.model.hover.points
                color: chart.toneColor(chart.model.hoverTone)
                symbolSize: chart.model.hoverDotSymbolSize
            }
        }

        HoverHandler {
            id: hover

            cursorShape: chart.model.selectable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPointChanged: {
                if (hover.hovered)
                    chart.model.hoverAt(hover.point.position.x, hover.point.position.y);
            }
            onHoveredChanged: {
                if (!hover.hovered)
                    chart.model.endHover();
            }
        }

        TapHandler {
            onTapped: (eventPoint) => chart.model.clickAt(eventPoint.position.x)
        }

        CashFlowMirrorTooltip {
            id: tooltip

            x: chart.model.tooltipX
            y: chart.model.tooltipY
            visible: chart.model.hover.index >= 0
            model: chart.model
            incomeColor: chart.incomeColor
            spendColor: chart.spendColor
            netColor: chart.toneColor(chart.model.hoverTone)
        }
    }

    CashFlowMirrorLegend {
        id: legend

        visible: !chart.model.isEmpty
        y: chart.model.height + CashFlowMirrorMetrics.legendSpacing
        width: chart.width
        incomeColor: chart.incomeColor
        spendColor: chart.spendColor
        keptColor: Theme.desktop.positive
        overspentColor: Theme.desktop.negative
        showsOverspent: chart.model.showsOverspentLegend
    }
}
