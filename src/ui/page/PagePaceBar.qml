pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A thin bar of `value` against `max`, in the given tone or the automatic one (near and over
// budget), in a row's size or a hero's, with a tick where today stands (`today` 0 to 1; none
// when negative). It takes the width it is given.
Item {
    id: bar

    property real value: 0
    property real max: 0
    // A PageTone value, or -1 for the automatic tone.
    property int tone: -1
    property string label
    property string valueText
    property bool isHero: false
    property real today: -1
    property color trackColor: Theme.page.track
    property color fillColor: Theme.page.toneFillColor(bar.effectiveTone)
    property color tickColor: Theme.page.ink

    readonly property real fraction: PageKitRules.paceFraction(value, max)
    readonly property int effectiveTone: PageKitRules.paceTone(value, max, tone)
    readonly property string accessibilityValue: PageKitRules.paceAccessibilityValue(value, max, tone, valueText)

    readonly property real barRadius: isHero ? PageMetrics.paceBarHeroRadius : PageMetrics.paceBarRadius

    implicitHeight: isHero ? PageMetrics.paceBarHeroHeight : PageMetrics.paceBarHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: accessibilityValue

    Rectangle {
        anchors.fill: parent
        radius: bar.barRadius
        color: bar.trackColor
    }

    PageLeadingFill {
        objectName: "paceFill"
        anchors.fill: parent
        fraction: bar.fraction
        cornerRadius: bar.barRadius
        color: bar.fillColor

        Behavior on fraction {
            NumberAnimation {
                duration: PageMetrics.paceBarDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    Rectangle {
        objectName: "paceTodayTick"
        readonly property real tickWidth: bar.isHero ? PageMetrics.paceTickHeroWidth : PageMetrics.paceTickWidth

        visible: bar.today >= 0
        width: tickWidth
        height: bar.isHero ? PageMetrics.paceTickHeroHeight : PageMetrics.paceTickHeight
        x: bar.width * Math.min(Math.max(bar.today, 0), 1) - tickWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        radius: PageMetrics.paceTickRadius
        color: bar.tickColor
    }
}
