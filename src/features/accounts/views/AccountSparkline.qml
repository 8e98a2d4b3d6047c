pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui

// A row's balance line: green when the balance moved the good way, red otherwise; a pulsing
// block while the history loads. Decoration only.
Item {
    id: spark

    property var points: []
    property bool isGood: true
    property bool loading: false
    property real xMax: 1
    property real yMin: 0
    property real yMax: 1

    implicitHeight: AccountsMetrics.sparklineHeight
    Accessible.ignored: true

    // Made only while loading: its pulse runs two animations a row.
    OptionalChild {
        active: spark.loading

        Rectangle {
            id: placeholder

            anchors.fill: parent
            radius: AccountsMetrics.sparklineRadius
            color: AccountsPalette.surface

            PagePulse {
                target: placeholder
                low: 0.5
                duration: 1
            }
        }
    }

    ChartCanvas {
        anchors.fill: parent
        visible: !spark.loading && spark.points.length > 1
        xMin: 0
        xMax: spark.xMax
        yMin: spark.yMin
        yMax: spark.yMax
        insetTop: AccountsMetrics.sparklineInset
        insetBottom: AccountsMetrics.sparklineInset

        LineMark {
            points: spark.points
            curve: ChartMark.Monotone
            color: spark.isGood ? AccountsPalette.sparkGood : AccountsPalette.sparkBad
            lineWidth: AccountsMetrics.sparklineLineWidth
            cap: StrokedMark.Round
            join: StrokedMark.Round
        }
    }
}
