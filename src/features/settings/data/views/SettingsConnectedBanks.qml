pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.LedgerKit.BankSetup
import Fenlark.Settings

// The household's bank links: a note for viewers, one row per link with its status, last sync
// and actions menu, the row that connects a new bank, and the unlink confirmation.
SettingsSection {
    id: root

    required property ConnectedBanksModel model

    objectName: "settings-banks-section"
    title: qsTr("Connected banks")

    SettingNote {
        objectName: "settings-banks-view-only"
        Layout.fillWidth: true
        visible: root.model.isReadOnly
        text: qsTr("Your role is view only. A household editor can connect, sync, reconnect, or unlink banks.")
    }

    SettingNote {
        objectName: "settings-banks-empty"
        Layout.fillWidth: true
        visible: root.model.hasLoaded && !root.model.hasConnections
        text: qsTr("No banks connected yet. Start with a secure, read-only connection; you can disconnect a bank at any time.")
    }

    Repeater {
        visible: false
        model: root.model.connections

        SettingsBankConnectionRow {
            banks: root.model
        }
    }

    SettingActionRow {
        objectName: "settings-connect-bank-row"
        title: qsTr("Connect a bank")
        description: qsTr("Link a bank or card account to sync transactions automatically.")
        isDisabled: root.model.connectDisabled
        leading: SettingsRowIcon {
            icon: "plus"
            tone: SettingsTone.Muted
        }
        Accessible.name: qsTr("Connect bank")
        onAction: root.model.connectBank()
    }

    // A new link's accounts to set up, over the window.
    OptionalChild {
        visible: false
        active: root.model.setupSheet !== null

        BankAccountSetupSheet {
            parent: root.Window.window ? root.Window.window.contentItem : root
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            model: root.model.setupSheet
            escapeStack: root.model.shell ? root.model.shell.escapeStack : null
        }
    }

    PremiumConfirmSheet {
        objectName: "settings-unlink-confirmation"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: root.model.unlinkTarget !== ""
        title: qsTr("Unlink this bank?")
        message: qsTr("Automatic syncing will stop. Your accounts and all of their transactions are kept and switch to manual tracking.")
        actions: [
            PremiumConfirmAction {
                title: qsTr("Unlink")
                style: PremiumConfirmAction.Primary
                onTriggered: root.model.confirmUnlink()
            }
        ]
        onClosed: root.model.unlinkSheetClosed()
    }
}
