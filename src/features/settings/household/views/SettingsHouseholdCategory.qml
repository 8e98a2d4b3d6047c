pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The household category: the active household, the members sections over the member store it
// makes, and the household options. The model decides what may be done.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    readonly property HouseholdCategoryModel model: HouseholdCategoryPages.make(root.shell, root.stores, root.toaster, root)

    signal categoryRequested(string key)

    objectName: "settings-household-category"
    spacing: 0

    Component.onCompleted: root.model?.appear()
    Component.onDestruction: root.model?.disappear()

    Binding {
        target: root.model
        property: "isLocked"
        value: root.isLocked
        when: root.model !== null
    }

    OptionalChild {
        active: root.model

        SettingsActiveHouseholdSection {
            Layout.fillWidth: true
            active: root.model.active
        }
    }

    OptionalChild {
        active: root.model?.team

        SettingsTeamSections {
            Layout.fillWidth: true
            team: root.model.team
        }
    }

    SettingsSection {
        visible: !root.model?.team
        title: qsTr("Members")

        SettingNote {
            text: qsTr("Loading household settings…")
        }
    }

    SettingsSection {
        objectName: "settings-household-options"
        title: qsTr("Household options")

        SettingRow {
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: qsTr("Count dividends and interest as income")
                description: qsTr("Dividends, trades and fees normally stay inside Investments, out of your budget and the Inbox. Turn this on if your household lives on investment income.")
            }
            control: WebSwitch {
                objectName: "settings-investment-income"
                label: qsTr("Count dividends and interest as income")
                isOn: root.model?.income.isOn ?? false
                isDisabled: !(root.model?.income.isEnabled ?? false)
                onToggled: isOn => root.model?.income.toggle(isOn)
            }
        }
    }
}
