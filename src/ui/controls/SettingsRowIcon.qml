pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The circular, tone-tinted icon at the leading edge of a settings row.
Item {
    id: root

    property string icon
    property int tone: SettingsTone.Muted

    implicitWidth: 36
    implicitHeight: 36
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: DesktopControls.withOpacity(SettingsTone.fillColor(root.tone, Theme.dark), 0.14)
    }

    LucideIcon {
        anchors.centerIn: parent
        name: root.icon
        size: 17
        color: SettingsTone.textColor(root.tone, Theme.dark, Theme.desktop.muted)
    }
}
