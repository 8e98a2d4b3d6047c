pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// "Active household": the switcher over the person's households and the invitations addressed
// to the person, each with its "Accept".
SettingsSection {
    id: root

    required property ActiveHouseholdModel active

    objectName: "settings-active-household"
    title: qsTr("Active household")

    SettingRow {
        titleContent: SettingsRowText {
            Layout.fillWidth: true
            title: qsTr("Current budget")
            description: qsTr("Switching households changes the shared budget and financial data shown across Fenlark.")
        }
        control: WebMenu {
            objectName: "settings-household-switcher"
            enabled: root.active.canSwitch
            Accessible.name: qsTr("Switch household")
            content: Component {
                Column {
                    Repeater {
                        model: root.active.memberships

                        MenuItemRow {
                            id: entry

                            required property string organizationId
                            required property string name
                            required property bool isActive

                            objectName: "settings-household-entry-" + entry.organizationId
                            text: entry.name
                            onAction: root.active.switchHousehold(entry.organizationId)

                            LucideIcon {
                                visible: entry.isActive
                                name: "check"
                                size: 14
                            }
                        }
                    }
                }
            }

            SettingsHouseholdSwitcherTrigger {
                name: root.active.switcherName
                mark: root.active.switcherMark
                isBusy: root.active.isSwitching
            }
        }
    }

    Repeater {
        model: root.active.invitations

        SettingRow {
            id: invitationRow

            required property string invitationId
            required property string title
            required property bool isBusy
            required property bool canAccept

            objectName: "settings-incoming-" + invitationRow.invitationId
            leading: SettingsRowIcon {
                icon: "users"
                tone: SettingsTone.Muted
            }
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: invitationRow.title
                description: qsTr("Accept to share this budget together.")
            }
            control: WebButton {
                objectName: "settings-incoming-accept"
                title: qsTr("Accept")
                size: WebButtonStyle.Sm
                isBusy: invitationRow.isBusy
                isDisabled: !invitationRow.canAccept
                onAction: root.active.acceptInvitation(invitationRow.invitationId)
            }
        }
    }
}
