pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Accounts

// The household's net worth over the range: the full line, the dashed line of the accounts that
// have a balance throughout when some do not, the hovered bucket's rule, marks and read-out, and
// the note on the left-out accounts. A pulsing block until the first history arrives.
Column {
    id: chartView

    required property NetWorthChartModel chart

    spacing: AccountsMetrics.heroSpacing

    Rectangle {
        id: placeholder

        visible: chartView.chart.loading
        width: chartView.width
        height: AccountsMetrics.chartLoadingHeight
        radius: AccountsMetrics.chartLoadingRadius
        color: AccountsPalette.surface

        PagePulse {
            target: placeholder
            low: 0.5
            duration: 1
        }
    }

    Item {
        id: plot

        objectName: "net-worth-chart"
        visible: !chartView.chart.loading && chartView.chart.hasPlot
        width: chartView.width
        height: AccountsMetrics.chartHeight
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Net worth history chart")

        ChartCanvas {
            id: canvas

            anchors.fill: parent
            xMin: chartView.chart.frame.xMin
            xMax: chartView.chart.frame.xMax
            yMin: chartView.chart.frame.yMin
            yMax: chartView.chart.frame.yMax
            insetLeft: AccountsMetrics.chartInsetStart
            insetRight: AccountsMetrics.chartInsetEnd
            insetTop: AccountsMetrics.chartInsetTop
            insetBottom: AccountsMetrics.chartInsetBottom

            // A new range or data set moves the scales rather than jumping.
            Behavior on xMax {
                ChartRangeAnimation {}
            }
            Behavior on yMin {
                ChartRangeAnimation {}
            }
            Behavior on yMax {
                ChartRangeAnimation {}
            }

            LineMark {
                points: chartView.chart.frame.gridLines
                color: AccountsPalette.hairline
                lineWidth: AccountsMetrics.chartGridWidth
                dashes: [3, 3]
            }

            LineMark {
                points: chartView.chart.availablePoints
                color: AccountsPalette.inkSecondary
                lineWidth: AccountsMetrics.chartDashedWidth
                dashes: [5, 4]
            }

            LineMark {
                points: chartView.chart.solidPoints
                color: AccountsPalette.chartLine
                lineWidth: AccountsMetrics.chartLineWidth
                cap: StrokedMark.Round
                join: StrokedMark.Round
            }

            PointMark {
                points: chartView.chart.lonePoints
                color: AccountsPalette.chartLine
                symbolSize: AccountsMetrics.chartDotSymbol
            }

            RuleMark {
                visible: chartView.chart.hover.index >= 0
                orientation: Qt.Vertical
                value: chartView.chart.hover.index
                color: AccountsPalette.inkSecondary
                lineWidth: AccountsMetrics.chartRuleWidth
                dashes: [3, 3]
            }

            PointMark {
                points: chartView.chart.hover.points
                color: AccountsPalette.chartLine
                symbolSize: AccountsMetrics.chartDotSymbol
            }

            PointMark {
                points: chartView.chart.hoverAvailableMarks
                color: AccountsPalette.inkSecondary
                symbolSize: AccountsMetrics.chartSmallDotSymbol
            }
        }

        // The x labels.
        Repeater {
            model: chartView.chart.ticks

            Text {
                id: tick

                required property var modelData

                // The canvas's size and range are named so that the label follows them.
                readonly property real at: canvas.width > canvas.insetLeft + canvas.insetRight && canvas.xMax > canvas.xMin
                    ? canvas.pixelFor(Qt.point(tick.modelData.x, canvas.yMin)).x : 0

                x: Math.max(0, Math.min(plot.width - width, tick.at - width / 2))
                anchors.bottom: parent.bottom
                text: tick.modelData.label
                textFormat: Text.PlainText
                font: Theme.manrope(AccountsMetrics.chartLabelSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }
        }

        // The read-out card on the rule, kept inside the chart.
        ChartReadout {
            objectName: "net-worth-readout"
            visible: chartView.chart.hover.index >= 0
            canvas: canvas
            value: Qt.point(chartView.chart.hover.index, chartView.chart.frame.yMax)
            placement: ChartAnnotation.Top
            paddingH: AccountsMetrics.calloutPaddingH
            paddingV: AccountsMetrics.calloutPaddingV
            radius: AccountsMetrics.calloutRadius
            fill: AccountsPalette.calloutFill
            borderColor: AccountsPalette.hairline
            contentSpacing: AccountsMetrics.calloutSpacing
            maxWidth: AccountsMetrics.calloutMaxWidth

            Text {
                text: chartView.chart.hover.title
                textFormat: Text.PlainText
                font: Theme.manrope(AccountsMetrics.calloutTextSize, Font.DemiBold)
                color: AccountsPalette.inkSecondary
            }

            Repeater {
                model: [
                    {name: qsTr("Net worth"), value: chartView.chart.hover.text, dot: AccountsPalette.chartLine},
                    {name: qsTr("Available accounts"), value: chartView.chart.hoverAvailableText, dot: AccountsPalette.inkSecondary}
                ]

                Row {
                    id: valueRow

                    required property var modelData

                    visible: valueRow.modelData.value !== ""
                    spacing: Kit.rowSpacing

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AccountsMetrics.calloutDotSpacing

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: AccountsMetrics.calloutDotSize
                            height: width
                            radius: width / 2
                            color: valueRow.modelData.dot
                        }

                        Text {
                            text: valueRow.modelData.name
                            font: Theme.manrope(AccountsMetrics.calloutTextSize, Font.Normal)
                            color: AccountsPalette.inkSecondary
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: valueRow.modelData.value
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountsMetrics.calloutTextSize, Font.DemiBold)
                        color: AccountsPalette.ink
                    }
                }
            }
        }

        HoverHandler {
            id: hover

            onPointChanged: {
                if (hovered)
                    chartView.chart.setHoverIndex(canvas.sampleIndexAt(point.position.x, chartView.chart.pointCount));
            }
            onHoveredChanged: {
                if (!hovered)
                    chartView.chart.setHoverIndex(-1);
            }
        }
    }

    Text {
        visible: !chartView.chart.loading && chartView.chart.note !== ""
        x: AccountsMetrics.chartNotePaddingH
        width: chartView.width - 2 * AccountsMetrics.chartNotePaddingH
        text: chartView.chart.note
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.manrope(AccountsMetrics.chartNoteSize, Font.Normal)
        color: AccountsPalette.inkSecondary
    }
}
