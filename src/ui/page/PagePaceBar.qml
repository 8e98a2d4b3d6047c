pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A thin bar of `value` against `max`, in the given tone or the automatic one (near and over
// budget). It takes the width it is given.
Item {
    id: bar

    property real value: 0
    property real max: 0
    // A PageTone value, or -1 for the automatic tone.
    property int tone: -1
    property string label
    property string valueText

    readonly property real fraction: PageKitRules.paceFraction(value, max)
    readonly property int effectiveTone: PageKitRules.paceTone(value, max, tone)
    readonly property string accessibilityValue: PageKitRules.paceAccessibilityValue(value, max, tone, valueText)

    implicitHeight: PageMetrics.paceBarHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: accessibilityValue

    Rectangle {
        anchors.fill: parent
        radius: PageMetrics.paceBarRadius
        color: Theme.page.track
    }

    PageLeadingFill {
        objectName: "paceFill"
        anchors.fill: parent
        fraction: bar.fraction
        cornerRadius: PageMetrics.paceBarRadius
        color: Theme.page.toneFillColor(bar.effectiveTone)

        Behavior on fraction {
            NumberAnimation {
                duration: PageMetrics.paceBarDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }
}
