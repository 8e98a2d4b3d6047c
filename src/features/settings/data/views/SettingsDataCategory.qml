pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The connections-and-data category: the household's bank links, import and the two exports,
// and the service's trust pages. The models decide what is busy or off limits.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    // The page's links over the window; a test gives its own.
    property ConnectedBanksModel banks: ConnectedBanksModel {
        shell: root.shell
        toaster: root.toaster
        isLocked: root.isLocked
    }

    signal categoryRequested(string key)

    objectName: "settings-data-category"
    spacing: 0

    // A link into settings may carry a new bank link whose accounts wait to be set up: the one
    // that opened the category, or one that comes while it shows.
    function takeSetup(): void {
        const setupItemId = root.router.takePendingSetupItemId();
        if (setupItemId !== "")
            root.banks.openSetup(setupItemId);
    }

    Component.onCompleted: root.takeSetup()

    Connections {
        target: root.router

        function onPendingSetupItemIdChanged(): void {
            root.takeSetup();
        }
    }

    DataCategoryModel {
        id: model

        store: root.stores ? root.stores.storeNamed("settings") as SettingsStore : null
        isLocked: root.isLocked
    }

    SettingsConnectedBanks {
        Layout.fillWidth: true
        model: root.banks
    }

    SettingsSection {
        title: qsTr("Import & export")

        SettingActionRow {
            objectName: "settings-import-row"
            title: qsTr("Import from CSV")
            description: qsTr("Bring in account and transaction files when direct bank sync isn't available.")
            isDisabled: model.importDisabled
            leading: SettingsRowIcon {
                icon: "file-up"
                tone: SettingsTone.Muted
            }
            onAction: {
                DropdownPresenter.dismiss();
                root.router.panel = SettingsRouter.ImportCSV;
            }
        }

        SettingActionRow {
            objectName: "settings-export-csv-row"
            title: qsTr("Export your data")
            description: qsTr("Download accounts, transactions, categories, budgets, savings goals, and tags in one CSV file.")
            trailing: SettingActionRow.None
            isBusy: model.csvBusy
            isDisabled: model.csvDisabled
            leading: SettingsRowIcon {
                icon: "download"
                tone: SettingsTone.Muted
            }
            onAction: model.startExport(DataCategoryModel.Csv)
        }

        SettingActionRow {
            objectName: "settings-export-json-row"
            title: qsTr("Export a JSON backup")
            description: qsTr("Save a complete, machine-readable copy of your household's data.")
            trailing: SettingActionRow.None
            isBusy: model.jsonBusy
            isDisabled: model.jsonDisabled
            leading: SettingsRowIcon {
                icon: "file-json"
                tone: SettingsTone.Muted
            }
            onAction: model.startExport(DataCategoryModel.Json)
        }
    }

    SettingsSection {
        title: qsTr("Privacy & trust")

        Repeater {
            visible: false
            model: [
                {path: "/security", title: qsTr("Security"), description: qsTr("How bank access and your financial data are protected."), icon: "lock-keyhole"},
                {path: "/privacy", title: qsTr("Privacy policy"), description: "", icon: "shield-check"},
                {path: "/terms", title: qsTr("Terms"), description: "", icon: "file-text"}
            ]

            SettingActionRow {
                id: page

                required property var modelData

                title: page.modelData.title
                description: page.modelData.description
                trailing: SettingActionRow.External
                leading: SettingsRowIcon {
                    icon: page.modelData.icon
                    tone: SettingsTone.Muted
                }
                onAction: root.router.openWebPath(page.modelData.path)
            }
        }
    }
}
