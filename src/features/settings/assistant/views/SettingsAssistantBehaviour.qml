pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Assistant.Exports
import Fenlark.Settings

// The assistant's behaviour while it is on: low-risk changes applied at once and the weekly
// note, then what it remembers. The settings are followed only while this block shows.
ColumnLayout {
    id: root

    required property Assistant assistant
    required property SettingsToaster toaster
    required property bool canApplyChanges

    spacing: 0

    AssistantBehaviourModel {
        id: behaviour

        assistant: root.assistant
        toaster: root.toaster
        canApplyChanges: root.canApplyChanges
    }

    Component.onCompleted: behaviour.appeared()
    Component.onDestruction: behaviour.disappeared()

    SettingsSection {
        visible: behaviour.hasSettings || behaviour.loadFailed
        title: qsTr("Changes")

        SettingRow {
            visible: behaviour.hasSettings
            titleContent: SettingsRowText {
                title: qsTr("Apply low-risk changes automatically")
                description: qsTr("Confirming or renaming a recurring bill, fixing its kind or amount, and creating or editing a savings goal apply right away, with Undo on the card for 7 days. Budgets, Needs review, and dismissing or archiving bills always wait for you.")
            }
            control: WebSwitch {
                objectName: "settings-intelligence-auto-apply"
                isOn: behaviour.autoApplyOn
                isDisabled: behaviour.autoApplyDisabled
                label: qsTr("Apply low-risk changes automatically")
                onToggled: (isOn) => behaviour.saveAutoApply(isOn)
            }
        }

        SettingNote {
            objectName: "settings-intelligence-view-only"
            visible: behaviour.hasSettings && !root.canApplyChanges
            Layout.fillWidth: true
            text: qsTr("You have view-only access, so the assistant can’t change anything for you.")
        }

        SettingRow {
            visible: behaviour.loadFailed
            titleContent: SettingsRowText {
                title: qsTr("Couldn't load your settings.")
            }
            control: WebButton {
                title: qsTr("Try again")
                variant: WebButtonStyle.Outline
                size: WebButtonStyle.Sm
                onAction: behaviour.retry()
            }
        }
    }

    SettingsSection {
        visible: behaviour.hasSettings
        title: qsTr("Notifications")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Weekly note")
                description: qsTr("A few lines on Monday mornings about how your week and budgets look, in your notifications.")
            }
            control: WebSwitch {
                objectName: "settings-intelligence-weekly-note"
                isOn: behaviour.weeklyNoteOn
                isDisabled: behaviour.weeklyNoteDisabled
                label: qsTr("Weekly note")
                onToggled: (isOn) => behaviour.saveWeeklyNote(isOn)
            }
        }
    }

    RowLayout {
        visible: !behaviour.hasSettings && !behaviour.loadFailed
        Layout.topMargin: SettingsMetrics.loadingRowPadding
        Layout.bottomMargin: SettingsMetrics.loadingRowPadding
        spacing: SettingsMetrics.loadingRowSpacing

        SpinnerIcon {
            size: Kit.spinnerSmall
            color: Theme.desktop.textMuted
        }

        Text {
            text: qsTr("Loading settings…")
            textFormat: Text.PlainText
            color: Theme.desktop.textMuted
            font: Theme.manrope(13, Font.Normal)
        }
    }

    SettingsAssistantMemory {
        Layout.fillWidth: true
        assistant: root.assistant
        toaster: root.toaster
    }
}
