pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Where a sub-view shows in the panel: each time it is shown it slides in from the trailing side
// while it fades in, and when it is left it fades out where it stands, both on the panel's spring.
// Its model stays until the fade is over.
Item {
    id: slot

    property bool shown: false
    default property alias content: holder.data

    // The fade-out is over: the sub-view's model may go.
    signal faded()

    visible: slot.shown || _private.leaving
    enabled: slot.shown
    onShownChanged: {
        _private.leaving = !slot.shown;
        if (slot.shown)
            entrance.restart();
        else
            exit.restart();
    }

    QtObject {
        id: _private

        property bool leaving: false
    }

    SpringProgress {
        id: entrance

        response: AssistantMetrics.subviewResponse
        dampingFraction: AssistantMetrics.subviewDampingFraction
    }

    SpringProgress {
        id: exit

        response: AssistantMetrics.subviewResponse
        dampingFraction: AssistantMetrics.subviewDampingFraction
        onSettled: {
            _private.leaving = false;
            slot.faded();
        }
    }

    Item {
        id: holder

        width: slot.width
        height: slot.height
        opacity: _private.leaving ? Math.max(0, 1 - exit.progress) : Math.min(1, entrance.progress)
        transform: Translate {
            x: _private.leaving ? 0 : AssistantMetrics.subviewShift * (1 - entrance.progress)
        }
    }
}
