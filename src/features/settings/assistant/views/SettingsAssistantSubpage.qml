pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The assistant's settings sub-page: its status and this month's use with the switch or "Turn
// on", its behaviour and memory while on, and the about and delete rows while it is offered.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    // What the sub-page reads of its neighbours; a test gives its own.
    property var services: root.shell ? root.shell.pageServices("settings") : ({})

    signal categoryRequested(string key)

    objectName: "settings-intelligence-subpage"
    spacing: 0

    AssistantPageModel {
        id: page

        assistant: root.services.assistant ?? null
    }

    SettingsSection {
        title: qsTr("Status")

        SettingRow {
            objectName: "settings-intelligence-status"
            leading: SettingsRowIcon {
                icon: "sparkles"
                tone: page.isOn ? SettingsTone.Positive : SettingsTone.Muted
            }
            titleContent: SettingsRowText {
                title: qsTr("Fenlark Intelligence")
                description: page.statusDescription
            }
            control: [
                WebSwitch {
                    objectName: "settings-intelligence-switch"
                    visible: page.control === AssistantPageModel.Switch
                    isOn: !page.isTurningOff
                    isDisabled: page.isTurningOff
                    label: qsTr("Fenlark Intelligence")
                    onToggled: (isOn) => {
                        if (!isOn)
                            turnOffSheet.open();
                    }
                },
                WebButton {
                    objectName: "settings-intelligence-turn-on"
                    visible: page.control === AssistantPageModel.TurnOn
                    title: qsTr("Turn on")
                    icon: "power"
                    variant: WebButtonStyle.Primary
                    size: WebButtonStyle.Sm
                    onAction: root.router.push(SettingsRouter.IntelligenceTurnOn)
                },
                SpinnerIcon {
                    visible: page.control === AssistantPageModel.Loading
                    anchors.verticalCenter: parent.verticalCenter
                    size: Kit.spinnerSmall
                    color: Theme.desktop.textMuted
                }
            ]
        }
    }

    // Made while it is on and gone when it turns off, so its live settings end with it (a
    // repeated item: a loaded one is refused outside this file's bound context).
    OptionalChild {
        active: page.isOn

        SettingsAssistantBehaviour {
            Layout.fillWidth: true
            assistant: page.assistant
            toaster: root.toaster
            canApplyChanges: page.canApplyChanges
        }
    }

    SettingsSection {
        visible: page.isAvailable
        title: qsTr("About")

        SettingActionRow {
            objectName: "settings-intelligence-about-row"
            title: qsTr("About Fenlark Intelligence")
            description: qsTr("What it does, what it won't do, and how it handles your data.")
            leading: SettingsRowIcon {
                icon: "info"
                tone: SettingsTone.Muted
            }
            onAction: root.router.push(SettingsRouter.IntelligenceAbout)
        }

        SettingRow {
            objectName: "settings-intelligence-delete-row"
            titleContent: SettingsRowText {
                title: qsTr("Delete my Intelligence data")
                description: page.deleteDescription
                tone: SettingsTone.Negative
            }
            control: WebButton {
                objectName: "settings-intelligence-delete"
                title: page.deleteButtonTitle
                icon: "trash-2"
                variant: WebButtonStyle.DestructiveOutline
                size: WebButtonStyle.Sm
                isBusy: page.deleteState === AssistantPageModel.Deleting
                isDisabled: page.deleteDisabled
                onAction: deleteSheet.open()
            }
        }
    }

    PremiumConfirmSheet {
        id: turnOffSheet

        objectName: "settings-intelligence-turn-off-confirmation"
        parent: root.Window.window ? root.Window.window.contentItem : root
        title: qsTr("Turn off Fenlark Intelligence?")
        message: qsTr("It forgets what it remembers and cancels your reminders. Your conversations stay until you delete them.")
        actions: [
            PremiumConfirmAction {
                title: qsTr("Turn off")
                style: PremiumConfirmAction.Destructive
                onTriggered: page.turnOff()
            }
        ]
    }

    PremiumConfirmSheet {
        id: deleteSheet

        objectName: "settings-intelligence-delete-confirmation"
        parent: root.Window.window ? root.Window.window.contentItem : root
        title: qsTr("Delete your Intelligence data?")
        message: qsTr("Deletes all your conversations, what it remembers, and your reminders. Changes it already made to your budget stay.")
        actions: [
            PremiumConfirmAction {
                title: qsTr("Delete everything")
                style: PremiumConfirmAction.Destructive
                onTriggered: page.deleteData()
            }
        ]
    }
}
