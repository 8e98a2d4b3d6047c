pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The connections-and-data category, as far as it is built: its section "Import & export" with
// the row that opens the import panel.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    signal categoryRequested(string key)

    spacing: 0

    SettingsSection {
        title: qsTr("Import & export")

        SettingActionRow {
            objectName: "settings-import-row"
            title: qsTr("Import from CSV")
            description: qsTr("Bring in account and transaction files when direct bank sync isn't available.")
            isDisabled: root.isLocked
            leading: SettingsRowIcon {
                icon: "file-up"
                tone: SettingsTone.Muted
            }
            onAction: {
                DropdownPresenter.dismiss();
                root.router.panel = SettingsRouter.ImportCSV;
            }
        }
    }
}
