pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// What is wrong in a form sheet, in the negative colour; nothing while there is nothing to say.
Text {
    Layout.fillWidth: true
    visible: text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Theme.manrope(SettingsMetrics.bannerMessageSize, Font.Medium)
    color: Theme.negative
}
