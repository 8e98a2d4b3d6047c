import QtQuick
import Fenlark.Dashboard

// The burn-down chart's place while its data is missing: a pulsing fade the chart's height.
Rectangle {
    id: placeholder

    objectName: "burn-down-chart"
    implicitHeight: MacDashMetrics.chartPlotHeight
    radius: MacDashMetrics.chartLoadingRadius
    Accessible.role: Accessible.Chart
    Accessible.name: "Loading daily spending"

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(MacDashPalette.macDashTrackColor, 0)
        }
        GradientStop {
            position: 1
            color: Qt.alpha(MacDashPalette.macDashTrackColor,
                            MacDashPalette.macDashTrackColor.a * MacDashMetrics.chartLoadingOpacity)
        }
    }

    MacDashPulse {
        target: placeholder
        low: MacDashMetrics.chartLoadingPulseLow
        duration: MacDashMetrics.chartLoadingPulseDuration
    }
}
