pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// The marker of one step of a progress screen: a filled circle with a check mark when done, a
// ring with a spinner while active, the ring alone while waiting.
Rectangle {
    id: marker

    required property bool done
    required property bool active
    property real size: BankConnectionsMetrics.markerSize

    width: size
    height: size
    radius: size / 2
    color: done ? Theme.brand.positive : "transparent"
    border.width: done ? 0 : Kit.hairlineWidth
    border.color: Theme.brand.hairline

    LucideIcon {
        anchors.centerIn: parent
        visible: marker.done
        name: "check"
        size: marker.size * BankConnectionsMetrics.markerCheckScale
        stroke: LucideIconImage.Heavy
        color: "white"
    }

    KitSpinner {
        anchors.centerIn: parent
        visible: marker.active && !marker.done
        size: Kit.spinnerMini
        tint: Theme.brand.inkSecondary
    }
}
