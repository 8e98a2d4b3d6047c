pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The animation of a chart's change of range or data set, for Behaviors on the properties that
// follow it: 0.32 s ease-in-out, and none at all while the desktop asks for reduced motion.
NumberAnimation {
    duration: Theme.reduceMotion ? 0 : Kit.chartRangeDuration
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Kit.easeInOut
}
