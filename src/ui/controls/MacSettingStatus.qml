pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A short status text in a tone.
Text {
    id: root

    property int tone: MacSettingsTone.Muted

    textFormat: Text.PlainText
    color: MacSettingsTone.textColor(tone, Theme.dark, Theme.mac.muted)
    font: Theme.manrope(12.5, Font.DemiBold)
}
