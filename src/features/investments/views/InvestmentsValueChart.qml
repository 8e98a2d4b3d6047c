pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Investments

// The value history of the chosen range: the grid, the line and the day labels.
Item {
    id: chartView

    required property InvestmentsChartSection chart
    readonly property var values: chartView.chart.values

    objectName: "investments.history.chart"
    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Investment value history chart")

    ChartCanvas {
        id: canvas

        anchors.fill: parent
        xMin: 0
        xMax: chartView.values.xMax
        yMin: chartView.values.yMin
        yMax: chartView.values.yMax
        insetTop: InvestmentsMetrics.chartInsetTop
        insetBottom: InvestmentsMetrics.chartInsetBottom

        LineMark {
            points: chartView.values.gridLines
            color: Theme.page.hairline
            lineWidth: InvestmentsMetrics.chartGridWidth
            dashes: [3, 3]
        }

        LineMark {
            points: chartView.values.points
            color: Theme.page.accent
            lineWidth: InvestmentsMetrics.chartLineWidth
            cap: StrokedMark.Round
            join: StrokedMark.Round
        }

        PointMark {
            points: chartView.values.points.length === 1 ? chartView.values.points : []
            color: Theme.page.accent
            symbolSize: InvestmentsMetrics.chartDotSymbol
        }
    }

    Repeater {
        model: chartView.values.ticks

        Text {
            id: tick

            required property var modelData

            x: Math.max(0, Math.min(chartView.width - width, canvas.pixelFor(Qt.point(tick.modelData.x, 0)).x - width / 2))
            anchors.bottom: parent.bottom
            text: tick.modelData.label
            textFormat: Text.PlainText
            font: Theme.manrope(InvestmentsMetrics.chartLabelSize, Font.Normal)
            color: Theme.page.tertiaryText
        }
    }
}
