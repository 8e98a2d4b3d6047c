pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Insights

// Budget and actual spending side by side for each month, on a scale from zero with dashed grid
// lines and money labels on the left and the month labels under the plot. Hovering a month
// lights its band and shows its read-out. Everything is placed by the model.
Item {
    id: chart

    required property PlanVsActualChartModel model

    function toneColor(tone: int): color {
        switch (tone) {
        case PlanVsActualChartModel.UnderBudget:
            return AnalyticsPalette.positive;
        case PlanVsActualChartModel.OverBudget:
            return AnalyticsPalette.negative;
        case PlanVsActualChartModel.NoBudget:
            return AnalyticsPalette.accent;
        default:
            return AnalyticsPalette.inkFaint;
        }
    }

    objectName: "planVsActualChart"
    implicitHeight: PlanVsActualMetrics.chartHeight
    Accessible.role: Accessible.Chart
    Accessible.name: chart.model.accessibilityLabel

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
        value: Theme.manrope(PlanVsActualMetrics.axisLabelSize, Font.Normal)
    }
    Binding {
        target: chart.model
        property: "readoutWidth"
        value: readout.implicitWidth
    }
    Binding {
        target: chart.model
        property: "readoutHeight"
        value: readout.implicitHeight
    }

    // Grid lines at the ticks, behind everything.
    Repeater {
        model: chart.model.frame.tickLabels

        delegate: ChartCanvas {
            id: grid

            required property var modelData

            anchors.fill: parent
            yMax: chart.model.frame.yMax
            insetTop: chart.model.frame.insetTop
            insetBottom: chart.model.frame.insetBottom

            RuleMark {
                value: grid.modelData.value
                startInset: chart.model.frame.insetLeft
                color: AnalyticsPalette.chartGrid
                lineWidth: PlanVsActualMetrics.gridLineWidth
                dashes: [PlanVsActualMetrics.gridDash, PlanVsActualMetrics.gridDash]
            }
        }
    }

    ChartCanvas {
        objectName: "planVsActualBars"
        anchors.fill: parent
        xMin: chart.model.frame.xMin
        xMax: chart.model.frame.xMax
        yMax: chart.model.frame.yMax
        insetLeft: chart.model.frame.insetLeft
        insetTop: chart.model.frame.insetTop
        insetBottom: chart.model.frame.insetBottom

        BarMark {
            points: chart.model.hover.points
            barWidth: chart.model.bands.bandWidth
            color: Qt.alpha(Theme.page.panel, PlanVsActualMetrics.hoverBandOpacity)
        }
        BarMark {
            points: chart.model.budgetPoints
            barWidth: chart.model.bands.barWidth
            bandOffset: chart.model.bands.leadingOffset
            cornerRadius: PlanVsActualMetrics.barCornerRadius
            color: AnalyticsPalette.inkFaint
        }
        BarMark {
            points: chart.model.underPoints
            barWidth: chart.model.bands.barWidth
            bandOffset: chart.model.bands.trailingOffset
            cornerRadius: PlanVsActualMetrics.barCornerRadius
            color: Qt.alpha(AnalyticsPalette.positive, PlanVsActualMetrics.actualBarOpacity)
        }
        BarMark {
            points: chart.model.overPoints
            barWidth: chart.model.bands.barWidth
            bandOffset: chart.model.bands.trailingOffset
            cornerRadius: PlanVsActualMetrics.barCornerRadius
            color: Qt.alpha(AnalyticsPalette.negative, PlanVsActualMetrics.actualBarOpacity)
        }
        BarMark {
            points: chart.model.noBudgetPoints
            barWidth: chart.model.bands.barWidth
            bandOffset: chart.model.bands.trailingOffset
            cornerRadius: PlanVsActualMetrics.barCornerRadius
            color: Qt.alpha(AnalyticsPalette.accent, PlanVsActualMetrics.actualBarOpacity)
        }
    }

    BandChartAxes {
        anchors.fill: parent
        frame: chart.model.frame
        bands: chart.model.bands
        labelFont: chart.model.labelFont
        onHoveredAt: x => chart.model.hoverAt(x)
        onHoverEnded: chart.model.endHover()
    }

    PlanVsActualReadout {
        id: readout

        x: chart.model.readoutX
        y: chart.model.readoutY
        visible: chart.model.hover.index >= 0
        model: chart.model
        actualColor: chart.toneColor(chart.model.readoutActualTone)
    }
}
