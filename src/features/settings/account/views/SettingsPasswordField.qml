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

    SettingsFormError {
        objectName: root.objectName + "-error"
        text: root.error
    }
}
