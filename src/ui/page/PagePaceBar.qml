import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A thin bar of `value` against `max`, in the given tone or the automatic one (near and over
// budget). It takes the width it is given.
Item {
    id: bar

    property real value: 0
    property real max: 0
    // A DashTone value, or -1 for the automatic tone.
    property int tone: -1
    property string label
    property string valueText

    readonly property real fraction: DashKitRules.paceFraction(value, max)
    readonly property int effectiveTone: DashKitRules.paceTone(value, max, tone)
    readonly property string accessibilityValue: DashKitRules.paceAccessibilityValue(value, max, tone, valueText)

    implicitHeight: DashMetrics.paceBarHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: accessibilityValue

    Rectangle {
        anchors.fill: parent
        radius: DashMetrics.paceBarRadius
        color: DashPalette.dashTrackColor
    }

    DashLeadingFill {
        objectName: "paceFill"
        anchors.fill: parent
        fraction: bar.fraction
        cornerRadius: DashMetrics.paceBarRadius
        color: DashPalette.toneFillColor(bar.effectiveTone)

        Behavior on fraction {
            NumberAnimation {
                duration: DashMetrics.paceBarDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }
}
