import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A thin bar of `value` against `max`, in the given tone or the automatic one (near and over
// budget). It takes the width it is given.
Item {
    id: bar

    property real value: 0
    property real max: 0
    // A MacDashTone value, or -1 for the automatic tone.
    property int tone: -1
    property string label
    property string valueText

    readonly property real fraction: MacDashKitRules.paceFraction(value, max)
    readonly property int effectiveTone: MacDashKitRules.paceTone(value, max, tone)
    readonly property string accessibilityValue: MacDashKitRules.paceAccessibilityValue(value, max, tone, valueText)

    implicitHeight: MacDashMetrics.paceBarHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: accessibilityValue

    Rectangle {
        anchors.fill: parent
        radius: MacDashMetrics.paceBarRadius
        color: MacDashPalette.macDashTrackColor
    }

    MacDashLeadingFill {
        objectName: "paceFill"
        anchors.fill: parent
        fraction: bar.fraction
        cornerRadius: MacDashMetrics.paceBarRadius
        color: MacDashPalette.toneFillColor(bar.effectiveTone)

        Behavior on fraction {
            NumberAnimation {
                duration: MacDashMetrics.paceBarDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }
}
