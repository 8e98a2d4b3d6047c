pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The connections-and-data category, as far as it is built: its section "Import & export" with
// the row that opens the import panel.
ColumnLayout {
    id: root

    property bool isLocked: false

    signal openImportPanel()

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
                root.openImportPanel();
            }
        }
    }
}
