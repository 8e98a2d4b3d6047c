pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A Lucide icon that turns once a second while `spins`; it snaps upright when it stops.
LucideIcon {
    id: root

    property bool spins: false

    RotationAnimator on rotation {
        running: root.spins && root.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        onRunningChanged: if (!running) root.rotation = 0
    }
}
