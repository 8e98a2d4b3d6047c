pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The indeterminate progress spinner of buttons and labels, at the small or mini control size.
Item {
    id: spinner

    property real size: Kit.spinnerSmall
    property color tint: Theme.textSecondary

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Loading")

    Image {
        anchors.fill: parent
        source: Theme.iconSource("loader", spinner.tint, 2)
        sourceSize: Qt.size(spinner.size * 2, spinner.size * 2) // qmllint disable type

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
