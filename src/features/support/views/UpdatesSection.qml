pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Settings.Exports
import Fenlark.Support

// The settings section of the in-app updater: the version with when it last checked and
// "Check now", then the automatic checks and downloads.
SettingsSection {
    id: root

    required property SoftwareUpdates updates

    title: qsTr("Updates")
    Component.onCompleted: section.appeared()

    UpdatesSectionModel {
        id: section

        updates: root.updates
    }

    SettingRow {
        objectName: "updates-version-row"
        leading: SettingsRowIcon {
            icon: "download"
            tone: SettingsTone.Muted
        }
        titleContent: SettingsRowText {
            title: section.values.versionTitle
            description: section.values.statusText
        }
        control: WebButton {
            objectName: "updates-check-now"
            title: qsTr("Check now")
            icon: "refresh-cw"
            variant: WebButtonStyle.Outline
            size: WebButtonStyle.Sm
            isDisabled: !section.values.canCheckNow
            onAction: section.checkNow()
        }
    }

    SettingRow {
        leading: SettingsRowIcon {
            icon: "refresh-cw"
            tone: SettingsTone.Muted
        }
        titleContent: SettingsRowText {
            title: qsTr("Check for updates automatically")
            description: qsTr("Fenlark looks for a new version once a day.")
        }
        control: WebSwitch {
            objectName: "updates-automatic-checks"
            label: qsTr("Check for updates automatically")
            isOn: section.values.checksOn
            isDisabled: !section.values.checksEnabled
            onToggled: (isOn) => section.setChecks(isOn)
        }
    }

    SettingRow {
        leading: SettingsRowIcon {
            icon: "download"
            tone: SettingsTone.Muted
        }
        titleContent: SettingsRowText {
            title: qsTr("Download and install updates automatically")
            description: section.values.downloadsDescription
        }
        control: WebSwitch {
            objectName: "updates-automatic-downloads"
            label: qsTr("Download and install updates automatically")
            isOn: section.values.downloadsOn
            isDisabled: !section.values.downloadsEnabled
            onToggled: (isOn) => section.setDownloads(isOn)
        }
    }
}
