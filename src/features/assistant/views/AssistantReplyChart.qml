pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Assistant

// A chart of a reply: its heading, a legend for several series, and the bar list or the
// plotted chart with its compact dollar axis.
Rectangle {
    id: card

    // The chart's model may go before this view, while the panel closes under an answer: each
    // read holds off a missing one.
    required property AssistantChartModel chart

    function colourOf(role: int): color {
        switch (role) {
        case AssistantPanel.Accent:
            return Theme.accent
        case AssistantPanel.Secondary:
            return Theme.textSecondary
        case AssistantPanel.Amber:
            return AssistantPalette.amber
        case AssistantPanel.Palette1:
            return Theme.chartSeries[0]
        case AssistantPanel.Palette2:
            return Theme.chartSeries[1]
        case AssistantPanel.Palette3:
            return Theme.chartSeries[2]
        case AssistantPanel.Palette4:
            return Theme.chartSeries[3]
        }
        return Theme.chartOther
    }

    objectName: "intelligenceChart"
    implicitHeight: column.implicitHeight + 2 * AssistantMetrics.cardInsetV
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth
    Accessible.role: Accessible.Chart
    Accessible.name: card.chart?.accessibleName ?? ""
    Accessible.description: card.chart?.accessibleValue ?? ""

    Column {
        id: column

        x: AssistantMetrics.cardInset
        y: AssistantMetrics.cardInsetV
        width: card.width - 2 * AssistantMetrics.cardInset
        spacing: Kit.spacingInline

        Column {
            width: parent.width
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: card.chart?.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, Font.DemiBold)
            }

            Text {
                width: parent.width
                visible: (card.chart?.subtitle.length ?? 0) > 0
                text: card.chart?.subtitle ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }
        }

        EditChipFlowLayout {
            width: parent.width
            visible: card.chart?.showsLegend ?? false
            spacing: AssistantMetrics.legendSpacing

            Repeater {
                model: card.chart?.legend ?? 0

                Row {
                    id: entry

                    required property string name
                    required property int colour

                    spacing: Kit.spacingList

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: AssistantMetrics.legendDot
                        height: width
                        radius: width / 2
                        color: card.colourOf(entry.colour)
                    }

                    Text {
                        text: entry.name
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Caption2)
                    }
                }
            }
        }

        Column {
            width: parent.width
            visible: card.chart?.kind === AssistantPanel.BarList
            topPadding: Kit.spacingLine
            spacing: AssistantMetrics.barListSpacing

            Repeater {
                model: card.chart?.barRows ?? 0

                Column {
                    id: barRow

                    required property string label
                    required property string values
                    required property var fractions
                    required property var colours

                    width: column.width
                    spacing: Kit.spacingList

                    Item {
                        width: parent.width
                        height: Math.max(rowLabel.height, rowValues.height)

                        Text {
                            id: rowLabel

                            width: parent.width - rowValues.width - Kit.spacingGroup
                            text: barRow.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.textPrimary
                            font: Theme.textFont(Theme.Caption)
                        }

                        Text {
                            id: rowValues

                            anchors.right: parent.right
                            text: barRow.values
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Caption, -1, true)
                        }
                    }

                    Repeater {
                        model: barRow.fractions.length

                        Rectangle {
                            id: track

                            required property int index

                            width: barRow.width
                            height: AssistantMetrics.barTrackHeight
                            radius: height / 2
                            color: Theme.hairline

                            Rectangle {
                                width: track.width * barRow.fractions[track.index]
                                height: track.height
                                radius: height / 2
                                color: card.colourOf(barRow.colours[track.index])
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: AssistantMetrics.chartHeight
            visible: card.chart?.kind !== AssistantPanel.BarList

            ChartCanvas {
                id: canvas

                anchors.fill: parent
                xMin: card.chart?.frame.xMin ?? 0
                xMax: card.chart?.frame.xMax ?? 0
                yMin: card.chart?.frame.yMin ?? 0
                yMax: card.chart?.frame.yMax ?? 0
                insetLeft: AssistantMetrics.chartYAxisWidth
                insetBottom: AssistantMetrics.chartXAxisHeight

                // The dashed grid, first so that the marks draw over it.
                LineMark {
                    points: card.chart?.frame.gridLines ?? []
                    color: Theme.hairline
                    lineWidth: AssistantMetrics.gridLineWidth
                    dashes: [AssistantMetrics.gridDash, AssistantMetrics.gridDash]
                }

                BarMark {
                    visible: card.chart?.kind !== AssistantPanel.LineChart
                    points: card.chart?.barTops ?? []
                    baselines: card.chart?.barBases ?? []
                    offsets: card.chart?.barOffsets ?? []
                    colors: card.chart?.barColoursFrom([Theme.accent, Theme.textSecondary, AssistantPalette.amber,
                                                       Theme.chartSeries[0], Theme.chartSeries[1], Theme.chartSeries[2],
                                                       Theme.chartSeries[3], Theme.chartOther]) ?? []
                    barWidth: (card.chart?.barWidthRatio ?? 0) * (canvas.width - canvas.insetLeft) / Math.max(1, (card.chart?.frame.xMax ?? 0) - (card.chart?.frame.xMin ?? 0))
                    cornerRadius: card.chart?.kind === AssistantPanel.GroupedBars ? AssistantMetrics.barCorner : 0
                }

                LineMark {
                    visible: card.chart?.kind === AssistantPanel.LineChart
                    points: card.chart?.line0 ?? []
                    curve: ChartMark.Monotone
                    color: card.colourOf(AssistantPanel.Accent)
                    lineWidth: AssistantMetrics.lineWidth
                }

                LineMark {
                    visible: card.chart?.kind === AssistantPanel.LineChart
                    points: card.chart?.line1 ?? []
                    curve: ChartMark.Monotone
                    color: card.colourOf(AssistantPanel.Secondary)
                    lineWidth: AssistantMetrics.lineWidth
                    dashes: [4, 3]
                }

                LineMark {
                    visible: card.chart?.kind === AssistantPanel.LineChart
                    points: card.chart?.lineRest ?? []
                    curve: ChartMark.Monotone
                    color: AssistantPalette.amber
                    lineWidth: AssistantMetrics.lineWidth
                }

                PointMark {
                    visible: card.chart?.kind === AssistantPanel.LineChart && card.chart.showsSymbols
                    points: card.chart?.line0 ?? []
                    color: card.colourOf(AssistantPanel.Accent)
                    symbolSize: AssistantMetrics.symbolSize
                }

                PointMark {
                    visible: card.chart?.kind === AssistantPanel.LineChart && card.chart.showsSymbols
                    points: card.chart?.line1 ?? []
                    color: card.colourOf(AssistantPanel.Secondary)
                    symbolSize: AssistantMetrics.symbolSize
                }
            }

            // The value axis at the leading edge.
            Repeater {
                model: card.chart?.frame.tickLabels.length ?? 0

                Item {
                    id: tick

                    required property int index
                    // The canvas's size and range are named so the position follows them.
                    readonly property real at: canvas.height > 0 && canvas.yMax > canvas.yMin
                                               ? canvas.pixelFor(Qt.point(canvas.xMin, card.chart?.frame.tickLabels[tick.index].value ?? 0)).y : 0

                    width: canvas.width
                    height: 1

                    Text {
                        x: 0
                        y: tick.at - height / 2
                        width: AssistantMetrics.chartYAxisWidth - AssistantMetrics.chartAxisGap
                        horizontalAlignment: Text.AlignRight
                        text: card.chart?.frame.tickLabels[tick.index].label ?? ""
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Caption2)
                    }
                }
            }

            Repeater {
                model: card.chart?.xLabelPositions.length ?? 0

                Text {
                    id: label

                    required property int index

                    x: (canvas.width > 0 && canvas.xMax > canvas.xMin
                        ? canvas.pixelFor(Qt.point(card.chart?.xLabelPositions[label.index] ?? 0, canvas.yMin)).x : 0) - width / 2
                    y: canvas.height - AssistantMetrics.chartXAxisHeight + AssistantMetrics.chartAxisGap / 2
                    text: card.chart?.xLabels[label.index] ?? ""
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption2)
                }
            }
        }
    }
}
