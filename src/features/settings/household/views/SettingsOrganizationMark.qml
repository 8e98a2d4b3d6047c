pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The lettered square that stands for a household.
Rectangle {
    id: root

    // The letter, as the model decides it.
    property string mark
    property real size: SettingsMetrics.switcherMarkSize

    implicitWidth: root.size
    implicitHeight: root.size
    radius: root.size * 0.25
    color: Theme.shell.avatarFill
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: root.mark
        textFormat: Text.PlainText
        color: "white"
        font: Theme.manrope(root.size * 0.46, Font.DemiBold)
    }
}
