pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A short status text in a tone.
Text {
    id: root

    property int tone: SettingsTone.Muted

    textFormat: Text.PlainText
    color: SettingsTone.textColor(tone, Theme.dark, Theme.desktop.muted)
    font: Theme.manrope(12.5, Font.DemiBold)
}
