pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Insights

// The current period against its comparison: running-total lines (the comparison dashed) for a
// window by day, else pairs of bars per bucket (comparison left); the dashed value grid with its
// labels, the x labels, the zero and reference rules, and the hovered bucket's highlight with its
// tooltip inside the plot. Everything is placed by the model; the caller sets the height.
Item {
    id: chart

    required property TrendComparisonChartModel model

    readonly property color seriesColor: AnalyticsPalette.trendMetricColor(chart.model.metric)
    readonly property color comparisonColor: Qt.alpha(Theme.page.bodyText, TrendsMetrics.comparisonOpacity)

    objectName: "trendComparisonChart"
    Accessible.role: chart.model.isEmpty ? Accessible.StaticText : Accessible.Chart
    Accessible.name: chart.model.isEmpty ? chart.model.emptyText : chart.model.accessibilityLabel

    Binding {
        target: chart.model
        property: "width"
        value: chart.width
    }
    Binding {
        target: chart.model
        property: "height"
        value: chart.height
    }
    Binding {
        target: chart.model
        property: "labelFont"
        value: Theme.manrope(TrendsMetrics.axisLabelSize, Font.Normal)
    }

    component AxisLabel: Text {
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: chart.model.labelFont
        color: AnalyticsPalette.chartAxisLabel
        Accessible.ignored: true
    }

    Text {
        objectName: "trendComparisonEmpty"
        visible: chart.model.isEmpty
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: chart.model.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(Kit.emptyTextSize, Font.Normal)
        color: Theme.page.bodyText
    }

    Item {
        id: plot

        visible: !chart.model.isEmpty
        anchors.fill: parent

        ChartCanvas {
            id: canvas

            objectName: "trendComparisonCanvas"
            anchors.fill: parent
            xMin: chart.model.frame.xMin
            xMax: chart.model.frame.xMax
            yMin: chart.model.frame.yMin
            yMax: chart.model.frame.yMax
            insetLeft: chart.model.frame.insetLeft
            insetRight: chart.model.frame.insetRight
            insetTop: chart.model.frame.insetTop
            insetBottom: chart.model.frame.insetBottom

            LineMark {
                points: chart.model.frame.gridLines
                color: AnalyticsPalette.chartGrid
                lineWidth: TrendsMetrics.gridLineWidth
                dashes: [TrendsMetrics.gridDash, TrendsMetrics.gridDash]
            }
            BarMark {
                points: chart.model.hoverBand
                barWidth: chart.model.bands.bandWidth
                baselineValue: chart.model.frame.yMin
                // The field fill at that opacity times its own.
                color: Qt.alpha(Theme.page.panel, Theme.page.panel.a * TrendsMetrics.hoverBandOpacity)
            }
            RuleMark {
                visible: chart.model.hover.shown && chart.model.cumulative
                orientation: Qt.Vertical
                value: chart.model.hover.index
                startInset: chart.model.frame.insetTop
                endInset: chart.model.frame.insetBottom
                color: Theme.page.rule
                lineWidth: TrendsMetrics.hoverRuleWidth
            }
            RuleMark {
                visible: chart.model.showsZeroRule
                value: 0
                startInset: chart.model.frame.insetLeft
                endInset: chart.model.frame.insetRight
                color: Theme.page.rule
                lineWidth: TrendsMetrics.zeroRuleWidth
            }
            RuleMark {
                visible: chart.model.showsReference
                value: chart.model.referenceValue
                startInset: chart.model.frame.insetLeft
                endInset: chart.model.frame.insetRight
                color: Qt.alpha(Theme.page.bodyText, TrendsMetrics.referenceOpacity)
                lineWidth: TrendsMetrics.referenceLineWidth
                dashes: [TrendsMetrics.referenceDash, TrendsMetrics.referenceDash]
            }
            LineMark {
                points: chart.model.comparisonLine
                curve: ChartMark.Monotone
                color: chart.comparisonColor
                lineWidth: TrendsMetrics.comparisonLineWidth
                dashes: [TrendsMetrics.comparisonDashOn, TrendsMetrics.comparisonDashOff]
            }
            LineMark {
                points: chart.model.currentLine
                curve: ChartMark.Monotone
                color: chart.seriesColor
                lineWidth: TrendsMetrics.currentLineWidth
                cap: StrokedMark.Round
                join: StrokedMark.Round
            }
            PointMark {
                points: chart.model.hover.points
                color: chart.seriesColor
                symbolSize: TrendsMetrics.hoverPointSymbol
            }
            BarMark {
                points: chart.model.comparisonBars
                barWidth: chart.model.bands.barWidth
                bandOffset: chart.model.bands.leadingOffset
                cornerRadius: TrendsMetrics.barCornerRadius
                color: chart.comparisonColor
            }
            BarMark {
                points: chart.model.currentBars
                barWidth: chart.model.bands.barWidth
                bandOffset: chart.model.bands.trailingOffset
                cornerRadius: TrendsMetrics.barCornerRadius
                color: chart.seriesColor
            }
        }

        AxisLabel {
            objectName: "trendComparisonReferenceLabel"
            visible: chart.model.showsReference && text !== ""
            x: chart.model.frame.plotRight - implicitWidth
            y: chart.model.referenceY - TrendsMetrics.referenceLabelSpacing - implicitHeight
            text: chart.model.referenceLabel
        }

        BandChartAxes {
            anchors.fill: parent
            frame: chart.model.frame
            bands: chart.model.bands
            labelFont: chart.model.labelFont
            onHoveredAt: x => chart.model.hoverAt(x)
            onHoverEnded: chart.model.endHover()
        }

        TrendComparisonTooltip {
            objectName: "trendComparisonTooltip"
            visible: chart.model.hover.shown
            canvas: canvas
            value: chart.model.annotationValue
            placement: chart.model.cumulative ? ChartAnnotation.Top : ChartAnnotation.Below
            spacing: chart.model.annotationSpacing
            model: chart.model
        }
    }
}
