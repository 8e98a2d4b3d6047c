pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Where a sub-view shows in the panel: each time it is shown it slides in from the trailing side
// while it fades in. It goes at once, as its model does.
Item {
    id: slot

    property bool shown: false
    default property alias content: holder.data

    visible: slot.shown
    onShownChanged: {
        if (slot.shown)
            entrance.restart();
    }

    Item {
        id: holder

        width: slot.width
        height: slot.height
        transform: Translate {
            id: shift
        }
    }

    ParallelAnimation {
        id: entrance

        NumberAnimation {
            target: shift
            property: "x"
            from: IntelligenceMetrics.subviewShift
            to: 0
            duration: IntelligenceMetrics.subviewDuration
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: holder
            property: "opacity"
            from: 0
            to: 1
            duration: IntelligenceMetrics.subviewDuration
            easing.type: Easing.OutCubic
        }
    }
}
