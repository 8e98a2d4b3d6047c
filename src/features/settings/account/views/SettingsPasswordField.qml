pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// One password entry of the password sheet: its label as placeholder and spoken name, the
// hidden text, and what is wrong with it below.
ColumnLayout {
    id: root

    required property string label
    property string error
    property bool isDisabled: false
    property bool autoFocus: false
    property alias text: field.text

    signal submit()

    Layout.fillWidth: true
    spacing: SettingsMetrics.passwordErrorSpacing

    WebTextField {
        id: field

        objectName: root.objectName + "-field"
        Layout.fillWidth: true
        secret: true
        placeholder: root.label
        accessibilityLabel: root.label
        isDisabled: root.isDisabled
        autoFocus: root.autoFocus
        onSubmit: root.submit()
    }

    Text {
        objectName: root.objectName + "-error"
        Layout.fillWidth: true
        visible: root.error !== ""
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(SettingsMetrics.bannerMessageSize, Font.Medium)
        color: Theme.negative
    }
}
