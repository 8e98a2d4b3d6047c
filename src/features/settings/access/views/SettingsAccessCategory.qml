pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The access and help category: the user guide, contacting support, reporting a problem and what
// is new, the build's version, and after it the diagnostics section support brings.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    signal categoryRequested(string key)

    function openContactSupport(): void {
        DropdownPresenter.dismiss();
        root.router.panel = SettingsRouter.ContactSupport;
    }

    objectName: "settings-access-category"
    spacing: 0

    SettingsAccessModel {
        id: model

        shell: root.shell
    }

    SettingsSection {
        title: qsTr("Help & support")

        SettingActionRow {
            objectName: "settings-guide-row"
            title: qsTr("User guide")
            description: qsTr("Every feature explained.")
            trailing: SettingActionRow.External
            leading: SettingsRowIcon {
                icon: "book-open"
            }
            onAction: root.router.openWebPath("/guide")
        }

        SettingActionRow {
            objectName: "settings-contact-support-row"
            title: qsTr("Contact support")
            description: qsTr("Ask a question.")
            leading: SettingsRowIcon {
                icon: "life-buoy"
            }
            onAction: root.openContactSupport()
        }

        SettingActionRow {
            objectName: "settings-report-problem-row"
            title: qsTr("Report a problem")
            description: qsTr("A bug or product feedback.")
            leading: SettingsRowIcon {
                icon: "message-square"
            }
            onAction: root.openContactSupport()
        }

        SettingActionRow {
            objectName: "settings-changelog-row"
            title: qsTr("What's new")
            description: qsTr("Recent improvements and fixes.")
            trailing: SettingActionRow.External
            leading: SettingsRowIcon {
                icon: "sparkles"
            }
            onAction: root.router.openWebPath("/changelog")
        }
    }

    SettingsSection {
        title: qsTr("About")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Version")
            }
            control: Text {
                objectName: "settings-version"
                text: model.versionLabel
                textFormat: Text.PlainText
                font: Theme.displayFontSized(Theme.Title2, SettingsMetrics.versionTextSize, Font.Normal)
                color: Theme.desktop.muted
            }
        }
    }

    // The kept diagnostic summaries, when this build keeps them.
    Loader {
        id: diagnostics

        objectName: "settings-diagnostics"
        Layout.fillWidth: true
        active: String(model.diagnosticsSection) !== ""

        Component.onCompleted: {
            if (diagnostics.active)
                diagnostics.setSource(model.diagnosticsSection, {"diagnostics": model.diagnostics, "toaster": root.toaster});
        }
    }
}
