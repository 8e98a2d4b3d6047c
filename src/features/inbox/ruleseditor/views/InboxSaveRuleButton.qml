pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// The full-width "Save rule" button, with a spinner while saving; dimmed and deaf while it
// cannot save.
T.AbstractButton {
    id: root

    required property bool isSaving
    required property bool isDisabled

    enabled: !root.isDisabled
    hoverEnabled: true
    opacity: root.isDisabled ? InboxRulesMetrics.disabledSaveOpacity : 1
    implicitHeight: InboxRulesMetrics.saveHeight
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Save rule")

    background: Rectangle {
        radius: InboxRulesMetrics.saveRadius
        color: root.hovered && !root.isDisabled ? InboxPalette.accentHover : Theme.page.accent
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: InboxRulesMetrics.saveSpinnerSpacing

            KitSpinner {
                objectName: "inbox-save-rule-spinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isSaving
                tint: InboxPalette.onAccent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Save rule")
                textFormat: Text.PlainText
                font: Theme.manrope(InboxRulesMetrics.saveTextSize, Font.Black)
                color: InboxPalette.onAccent
            }
        }
    }
}
