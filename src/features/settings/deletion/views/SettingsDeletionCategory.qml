pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The account deletion category: how deletion works, and the row that schedules it after a
// confirmation or, once scheduled, names its date and leads to the page's cancel confirmation.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    signal categoryRequested(string key)
    // The page's confirmation of a cancel.
    signal cancelRequested()

    objectName: "settings-deletion-category"
    spacing: 0

    SettingsDeletionModel {
        id: model

        stores: root.stores
        toaster: root.toaster
    }

    SettingsSection {
        title: qsTr("How deletion works")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("30-day grace period")
                description: qsTr("You can keep using Fenlark and cancel at any time during the grace period. After it ends, deletion is permanent and can't be undone.")
            }
        }

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("What's removed")
                description: qsTr("Bank connections are revoked, and your profile, accounts, transactions, budgets, savings goals, and personal organization are removed after the grace period.")
            }
        }
    }

    SettingsSection {
        separated: true

        SettingRow {
            objectName: "settings-deletion-row"
            titleContent: SettingsRowText {
                title: model.rowTitle
                description: model.rowDescription
                tone: SettingsTone.Negative
            }
            control: WebButton {
                objectName: "settings-deletion-button"
                title: model.buttonTitle
                icon: model.isScheduled ? "" : "trash-2"
                variant: model.isScheduled ? WebButtonStyle.Outline : WebButtonStyle.DestructiveOutline
                size: WebButtonStyle.Sm
                isBusy: model.isBusy
                onAction: {
                    if (model.isScheduled)
                        root.cancelRequested();
                    else
                        confirmSheet.open();
                }
            }
        }
    }

    PremiumConfirmSheet {
        id: confirmSheet

        objectName: "settings-schedule-deletion-sheet"
        parent: T.Overlay.overlay
        title: qsTr("Delete Account")
        message: qsTr("Are you sure you want to delete your account? Your account will be scheduled for deletion in 30 days. During this time you can still access your account, cancel the deletion at any time, and your data will remain intact. After 30 days, we will permanently delete your profile and account information, all your financial accounts, all transactions and budgets, all savings goals and contributions, and your personal organization. This action cannot be undone after the grace period ends.")
        actions: [
            PremiumConfirmAction {
                title: qsTr("Schedule Deletion")
                style: PremiumConfirmAction.Destructive
                onTriggered: model.scheduleDeletion()
            }
        ]
    }
}
