pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The preferences category: appearance and the currency line, the notification sections, the
// app lock and the assistant's entry under "This computer", and the updates section support
// brings. Every control acts at once.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    // What the category reads of its neighbours; a test gives its own.
    property var services: root.shell ? root.shell.pageServices("settings") : ({})

    signal categoryRequested(string key)

    objectName: "settings-preferences-category"
    spacing: 0

    PreferencesCategoryModel {
        id: model

        store: root.stores ? root.stores.storeNamed("settings") as SettingsStore : null
        appLock: root.services.appLock ?? null
        assistant: root.services.assistant ?? null
    }

    NotificationPreferencesModel {
        id: notifications

        settings: root.services.notificationSettings ?? null
        isLocked: root.isLocked
    }

    Component.onCompleted: {
        model.appeared();
        notifications.appeared();
    }

    SettingsSection {
        title: qsTr("Appearance & region")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Theme")
                description: qsTr("Follow your device or choose light or dark.")
            }
            control: ThemePreferenceToggle {
                objectName: "settings-theme-toggle"
                selection: model.themeSelection(Theme.preference)
                onSelect: (preference) => {
                    Theme.preference = preference;
                    model.sendTheme(preference);
                }
            }
        }

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Regional defaults")
                description: model.regionalDescription
            }
            control: Text {
                text: model.currencyCode
                textFormat: Text.PlainText
                color: Theme.desktop.textMuted
                font: Theme.manrope(13.5, Font.Normal)
            }
        }
    }

    SettingsNotificationSections {
        Layout.fillWidth: true
        model: notifications
    }

    SettingsSection {
        title: qsTr("This computer")

        SettingRow {
            objectName: "settings-app-lock-row"
            leading: SettingsRowIcon {
                icon: "fingerprint"
                tone: SettingsTone.Muted
            }
            titleContent: SettingsRowText {
                title: model.appLockTitle
                description: model.appLockDescription
            }
            control: WebSwitch {
                objectName: "settings-app-lock-switch"
                isOn: model.appLockOn
                isDisabled: !model.appLockSwitchEnabled
                label: model.appLockSwitchLabel
                onToggled: (isOn) => model.setAppLockEnabled(isOn)
            }
        }

        SettingActionRow {
            objectName: "settings-assistant-row"
            visible: model.showsAssistantRow
            title: qsTr("Fenlark Intelligence")
            description: model.assistantDescription
            leading: SettingsRowIcon {
                icon: "sparkles"
                tone: SettingsTone.Muted
            }
            onAction: root.router.push(SettingsRouter.Intelligence)
        }
    }

    Loader {
        id: updates

        Layout.fillWidth: true
        active: !!root.services.supportViews && !!root.services.softwareUpdates
        Component.onCompleted: {
            if (updates.active)
                updates.setSource(root.services.supportViews.updatesSection, {updates: root.services.softwareUpdates});
        }
    }
}
