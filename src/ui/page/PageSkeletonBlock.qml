pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A placeholder block of a loading state. Without a width of its own it takes its parent's.
// As a `placeholder` (the insights pages' blocks) it takes the placeholder fill at
// `blockOpacity` and pulses on its own.
Rectangle {
    id: block

    property real blockHeight: 12
    property real blockRadius: 6
    property bool placeholder: false
    property real blockOpacity: 1

    width: parent ? parent.width : 0
    height: blockHeight
    radius: blockRadius
    color: block.placeholder ? DesktopControls.withOpacity(Theme.page.placeholder, block.blockOpacity)
                             : Theme.page.skeleton

    PagePulse {
        target: block.placeholder ? block : null
        low: PageMetrics.placeholderPulseLow
        duration: PageMetrics.placeholderPulseDuration
    }
}
