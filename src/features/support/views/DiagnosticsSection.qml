pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Support

// The settings section that takes out or deletes the kept diagnostic summaries: the export goes
// to a file the person picks; the deletion is confirmed first.
ColumnLayout {
    id: root

    required property DiagnosticSummaries diagnostics
    required property SettingsToaster toaster

    spacing: 0

    DiagnosticsSectionModel {
        id: section

        diagnostics: root.diagnostics
        toaster: root.toaster
        onSaveAsRequested: saveDialog.open()
    }

    SettingsSection {
        title: qsTr("Diagnostics")

        SettingActionRow {
            objectName: "diagnostics-export-row"
            title: qsTr("Export diagnostic summaries")
            description: section.values.countText
            trailing: SettingActionRow.None
            isDisabled: !section.values.hasRecords
            leading: SettingsRowIcon {
                icon: "download"
                tone: SettingsTone.Muted
            }
            onAction: section.exportSummaries()
        }

        SettingActionRow {
            objectName: "diagnostics-delete-row"
            title: qsTr("Delete local diagnostics")
            description: qsTr("Only the diagnostic summaries stored on this computer are removed.")
            tone: SettingsTone.Negative
            trailing: SettingActionRow.None
            isDisabled: !section.values.hasRecords
            leading: SettingsRowIcon {
                icon: "trash-2"
                tone: SettingsTone.Negative
            }
            onAction: deleteSheet.open()
        }
    }

    SaveFileDialog {
        id: saveDialog

        title: qsTr("Save As")
        nameFilters: [qsTr("JSON files (*.json)")]
        suggestedFolder: section.suggestedFolder
        suggestedFile: section.suggestedFile
        onAccepted: section.saveExportTo(selectedFile)
    }

    PremiumConfirmSheet {
        id: deleteSheet

        objectName: "diagnostics-delete-confirmation"
        parent: root.Window.window ? root.Window.window.contentItem : root
        title: qsTr("Delete local diagnostics?")
        message: qsTr("Only the diagnostic summaries stored on this computer will be removed.")
        actions: [
            PremiumConfirmAction {
                title: qsTr("Delete Local Diagnostics")
                style: PremiumConfirmAction.Destructive
                onTriggered: section.deleteSummaries()
            }
        ]
    }
}
