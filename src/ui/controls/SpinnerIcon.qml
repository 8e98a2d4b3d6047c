pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The small indeterminate progress spinner of busy buttons and rows: a turning Lucide loader.
LucideIcon {
    id: root

    name: "loader-circle"

    RotationAnimator on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
