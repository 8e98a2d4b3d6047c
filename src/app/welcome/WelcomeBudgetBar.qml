pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The budget bar of the plan card: a faint track, a fill over 68 % of it in the accent gradient
// and, while `isAnimating`, a light that sweeps across the fill and back, 2 seconds each way.
Item {
    id: bar

    required property bool isAnimating
    readonly property real fillWidth: width * WelcomeMetrics.barFillShare

    implicitHeight: WelcomeMetrics.barHeight
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.accent, WelcomeMetrics.barTrackOpacity)
    }

    Rectangle {
        objectName: "welcome-budget-fill"
        width: bar.fillWidth
        height: parent.height
        radius: height / 2
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Theme.accentSecondary }
        }

        // Shown only while animation is allowed; each run starts left of the fill.
        Rectangle {
            objectName: "welcome-budget-highlight"
            visible: bar.isAnimating
            x: -WelcomeMetrics.highlightWidth
            width: WelcomeMetrics.highlightWidth
            height: bar.height
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, WelcomeMetrics.highlightOpacity) }
                GradientStop { position: 1; color: "transparent" }
            }

            SequentialAnimation on x {
                running: bar.isAnimating
                loops: Animation.Infinite

                NumberAnimation {
                    from: -WelcomeMetrics.highlightWidth
                    to: bar.fillWidth
                    duration: WelcomeMetrics.highlightDuration
                    easing.type: Easing.Bezier
                    // WelcomeMetrics.easeInOut; the linter refuses a list property here
                    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
                }
                NumberAnimation {
                    from: bar.fillWidth
                    to: -WelcomeMetrics.highlightWidth
                    duration: WelcomeMetrics.highlightDuration
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
                }
            }
        }
    }
}
