pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Checking runway": checking today, safe to spend and the projected month end side by side, the
// runway chart when there is a line to draw, and the legend of its two lines.
PageSection {
    id: section

    required property CashFlowRunwayModel model

    objectName: "cashFlowRunway"
    title: section.model.title
    topPadding: Kit.sectionTopPadding

    Item {
        objectName: "runwayFigures"
        width: section.width
        implicitHeight: figures.implicitHeight + 2 * RunwayMetrics.figuresPadding

        Row {
            id: figures

            y: RunwayMetrics.figuresPadding
            width: parent.width

            Repeater {
                model: section.model.figures

                delegate: Item {
                    id: tile

                    required property var modelData
                    required property int index
                    readonly property real leadingInset: index === 0 ? 0 : RunwayMetrics.figureLeadingInset
                    readonly property real trailingInset: index === 2 ? 0 : RunwayMetrics.figureTrailingInset

                    objectName: "runwayFigure"
                    width: figures.width / 3
                    height: tileTexts.implicitHeight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: tile.modelData.spoken

                    Rectangle {
                        visible: tile.index > 0
                        width: RunwayMetrics.figureRuleWidth
                        height: tile.height
                        color: Theme.page.divider
                    }

                    Column {
                        id: tileTexts

                        x: tile.leadingInset
                        width: Math.max(0, tile.width - tile.leadingInset - tile.trailingInset)
                        spacing: RunwayMetrics.figureSpacing

                        Text {
                            objectName: "runwayFigureLabel"
                            width: parent.width
                            text: tile.modelData.label
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font: Theme.tracked(Theme.manrope(RunwayMetrics.figureLabelSize, Font.ExtraBold),
                                                RunwayMetrics.figureLabelTracking)
                            color: Theme.page.secondaryText
                            Accessible.ignored: true
                        }

                        Text {
                            objectName: "runwayFigureAmount"
                            width: parent.width
                            text: tile.modelData.amount
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font: Theme.displayFontSized(Theme.Title2,
                                RunwayMetrics.figureAmountSize / PageMetrics.displayDrawnScale, Font.DemiBold, true)
                            color: tile.modelData.positive ? Theme.page.toneColor(PageTone.Positive) : Theme.page.ink
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    Item {
        visible: section.model.showsChart
        width: section.width
        implicitHeight: visible ? runwayChart.height + RunwayMetrics.chartTopPadding : 0
        height: implicitHeight

        RunwayChart {
            id: runwayChart

            y: RunwayMetrics.chartTopPadding
            width: parent.width
            height: implicitHeight
            model: section.model.chart
        }
    }

    Item {
        width: section.width
        implicitHeight: legend.implicitHeight + RunwayMetrics.legendTopPadding
        height: implicitHeight

        Row {
            id: legend

            objectName: "runwayLegend"
            y: RunwayMetrics.legendTopPadding
            spacing: RunwayMetrics.legendSpacing

            component LegendKey: Row {
                id: key

                required property color swatch
                required property string label

                spacing: RunwayMetrics.legendKeySpacing
                Accessible.role: Accessible.StaticText
                Accessible.name: key.label

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: RunwayMetrics.legendSwatchWidth
                    height: RunwayMetrics.legendSwatchHeight
                    radius: height / 2
                    color: key.swatch
                    Accessible.ignored: true
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: key.label
                    textFormat: Text.PlainText
                    font: Theme.manrope(RunwayMetrics.legendTextSize, Font.Normal)
                    color: Theme.page.tertiaryText
                }
            }

            LegendKey {
                swatch: Theme.page.ink
                label: section.model.actualKey
            }
            LegendKey {
                objectName: "runwayLegendProjected"
                swatch: Theme.page.accent
                label: section.model.projectedKey
            }
        }
    }
}
