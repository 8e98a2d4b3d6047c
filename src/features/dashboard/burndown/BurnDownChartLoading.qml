import QtQuick
import Fenlark.Dashboard

// The burn-down chart's place while its data is missing: a pulsing fade the chart's height.
Rectangle {
    id: placeholder

    objectName: "burn-down-chart"
    implicitHeight: DashMetrics.chartPlotHeight
    radius: DashMetrics.chartLoadingRadius
    Accessible.role: Accessible.Chart
    Accessible.name: "Loading daily spending"

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(DashPalette.dashTrackColor, 0)
        }
        GradientStop {
            position: 1
            color: Qt.alpha(DashPalette.dashTrackColor,
                            DashPalette.dashTrackColor.a * DashMetrics.chartLoadingOpacity)
        }
    }

    DashPulse {
        target: placeholder
        low: DashMetrics.chartLoadingPulseLow
        duration: DashMetrics.chartLoadingPulseDuration
    }
}
