pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The burn-down chart's place while its data is missing: a pulsing fade the chart's height.
Rectangle {
    id: placeholder

    objectName: "burn-down-chart"
    implicitHeight: PageMetrics.chartPlotHeight
    radius: PageMetrics.chartLoadingRadius
    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Loading daily spending")

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(Theme.page.track, 0)
        }
        GradientStop {
            position: 1
            color: Qt.alpha(Theme.page.track,
                            Theme.page.track.a * PageMetrics.chartLoadingOpacity)
        }
    }

    PagePulse {
        target: placeholder
        low: PageMetrics.chartLoadingPulseLow
        duration: PageMetrics.chartLoadingPulseDuration
    }
}
