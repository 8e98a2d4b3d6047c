pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small accent dot: replies not read yet. Not read out.
Rectangle {
    width: AssistantMetrics.dotSize
    height: AssistantMetrics.dotSize
    radius: width / 2
    color: Theme.accent
    Accessible.ignored: true
}
