pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Where a sub-view shows in the panel: each time it is shown it slides in from the trailing side
// while it fades in, on the panel's spring. It goes at once, as its model does.
Item {
    id: slot

    property bool shown: false
    default property alias content: holder.data

    visible: slot.shown
    onShownChanged: {
        if (slot.shown)
            entrance.restart();
    }

    SpringProgress {
        id: entrance

        response: IntelligenceMetrics.subviewResponse
        dampingFraction: IntelligenceMetrics.subviewDampingFraction
    }

    Item {
        id: holder

        width: slot.width
        height: slot.height
        opacity: Math.min(1, entrance.progress)
        transform: Translate {
            x: IntelligenceMetrics.subviewShift * (1 - entrance.progress)
        }
    }
}
