pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Accounts

// The account's balance over the chosen range: a line with a soft area under it, in the debt
// colour for amounts owed; a pulsing block until the trend arrives.
Item {
    id: chart

    property list<point> points: []
    property real xMax: 1
    property real yMin: 0
    property real yMax: 1
    property bool isDebt: false
    property bool loading: false

    readonly property color lineColor: chart.isDebt ? AccountsPalette.sparkBad : AccountsPalette.chartLine

    objectName: "accounts-trend-chart"
    implicitHeight: AccountPanelMetrics.chartHeight
    Accessible.ignored: true

    Rectangle {
        id: placeholder

        anchors.fill: parent
        visible: chart.loading
        radius: AccountPanelMetrics.placeholderRadius
        color: AccountsPalette.surface

        PagePulse {
            target: placeholder
            low: 0.5
            duration: 1
        }
    }

    ChartCanvas {
        anchors.fill: parent
        visible: !chart.loading && chart.points.length > 1
        xMin: 0
        xMax: chart.xMax
        yMin: chart.yMin
        yMax: chart.yMax
        insetTop: AccountPanelMetrics.chartInset
        insetBottom: AccountPanelMetrics.chartInset

        AreaMark {
            points: chart.points
            curve: ChartMark.Monotone
            topColor: Qt.alpha(chart.lineColor, AccountPanelMetrics.chartAreaOpacity)
            bottomColor: Qt.alpha(chart.lineColor, 0)
            toBottomEdge: true
        }

        LineMark {
            points: chart.points
            curve: ChartMark.Monotone
            color: chart.lineColor
            lineWidth: AccountPanelMetrics.chartLineWidth
            cap: StrokedMark.Round
            join: StrokedMark.Round
        }
    }
}
