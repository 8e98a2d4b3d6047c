pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A spinner that shows only once a load has taken a moment, so a quick one flashes nothing.
Item {
    id: loading

    implicitWidth: spinner.implicitWidth
    implicitHeight: spinner.implicitHeight

    KitSpinner {
        id: spinner

        opacity: 0
        objectName: "intelligenceLoading"

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.reduceMotion ? 0 : 200
                easing.type: Easing.InQuad
            }
        }
    }

    Timer {
        interval: AssistantMetrics.revealLoadingDelay
        running: true
        onTriggered: spinner.opacity = 1
    }
}
