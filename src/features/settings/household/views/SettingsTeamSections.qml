pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// The household's members with their manage menus, the pending invitations and the invite
// form (or why there is none), with the removal and revocation confirmations. The model decides
// who may do what.
ColumnLayout {
    id: root

    required property TeamSectionsModel team

    objectName: "settings-team-sections"
    spacing: 0

    SettingsSection {
        objectName: "settings-members"
        title: qsTr("Members")
        trailing: root.team.values.membersTrailing

        // A household may have dozens of members and invitations: the rows the page shows come
        // in its first frame, the others over the next few.
        Repeater {
            id: memberRows

            model: memberStages.rows

            SettingRow {
                id: member

                required property string userId
                required property string title
                required property string description
                required property string roleLabel
                required property url avatarUrl
                required property string initials
                required property bool showsMenu
                required property string menuLabel
                required property bool menuEnabled
                required property bool canMakeAdmin
                required property bool canMakeMember
                required property bool canRemove

                objectName: "settings-member-" + member.userId
                leading: SettingsAvatar {
                    size: SettingsMetrics.memberAvatarSize
                    url: member.avatarUrl
                    initials: member.initials
                }
                titleContent: SettingsRowText {
                    Layout.fillWidth: true
                    title: member.title
                    description: member.description
                }
                control: [
                    Text {
                        height: SettingsMetrics.roleLabelHeight
                        verticalAlignment: Text.AlignVCenter
                        text: member.roleLabel
                        textFormat: Text.PlainText
                        color: Theme.desktop.textSecondary
                        font: Theme.manrope(SettingsMetrics.roleLabelSize, Font.DemiBold)
                    },
                    WebMenu {
                        objectName: "settings-member-menu"
                        visible: member.showsMenu
                        enabled: member.menuEnabled
                        Accessible.name: member.menuLabel
                        Controls.ToolTip.text: qsTr("Manage member")
                        Controls.ToolTip.visible: trigger.isHovered
                        Controls.ToolTip.delay: 600
                        content: Component {
                            Column {
                                MenuItemRow {
                                    objectName: "settings-member-make-admin"
                                    visible: member.canMakeAdmin
                                    text: qsTr("Make admin")
                                    onAction: root.team.makeAdmin(member.userId)
                                }
                                MenuItemRow {
                                    objectName: "settings-member-make-member"
                                    visible: member.canMakeMember
                                    text: qsTr("Make member")
                                    onAction: root.team.makeMember(member.userId)
                                }
                                SettingsMenuSeparator {
                                    width: parent?.width ?? 0
                                }
                                MenuItemRow {
                                    objectName: "settings-member-remove"
                                    text: qsTr("Remove from household")
                                    isDestructive: true
                                    enabled: member.canRemove
                                    onAction: root.team.askToRemove(member.userId)
                                }
                            }
                        }

                        SettingsMoreTrigger {
                            id: trigger
                        }
                    }
                ]
            }
        }

        StagedRows {
            id: memberStages

            source: root.team.values.hasOverview ? root.team.members : null
            repeater: memberRows
        }

        SettingRow {
            objectName: "settings-members-error"
            visible: root.team.values.showsLoadError
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: qsTr("Couldn't load your household")
                description: root.team.values.loadError
            }
            control: WebButton {
                title: qsTr("Retry")
                variant: WebButtonStyle.Outline
                size: WebButtonStyle.Sm
                onAction: root.team.retry()
            }
        }

        SettingNote {
            visible: root.team.values.hasOverview
            text: root.team.values.roleSentence
        }

        SettingNote {
            visible: !root.team.values.hasOverview && !root.team.values.showsLoadError
            text: qsTr("Loading household settings…")
        }
    }

    SettingsSection {
        objectName: "settings-pending-invitations"
        visible: root.team.values.hasOverview
        title: qsTr("Pending invitations")
        trailing: root.team.values.invitationsTrailing

        SettingNote {
            visible: !root.team.values.hasInvitations
            text: qsTr("No pending invitations.")
        }

        Repeater {
            id: invitationRows

            model: invitationStages.rows

            SettingRow {
                id: invitation

                required property string invitationId
                required property string email
                required property string description
                required property bool isBusy
                required property bool canRevoke
                required property string revokeLabel

                objectName: "settings-invitation-" + invitation.invitationId
                titleContent: SettingsRowText {
                    Layout.fillWidth: true
                    title: invitation.email
                    description: invitation.description
                }
                control: WebButton {
                    objectName: "settings-invitation-revoke"
                    title: qsTr("Revoke")
                    variant: WebButtonStyle.Link
                    size: WebButtonStyle.Sm
                    isBusy: invitation.isBusy
                    isDisabled: !invitation.canRevoke
                    Accessible.name: invitation.revokeLabel
                    onAction: root.team.askToRevoke(invitation.invitationId)
                }
            }
        }

        StagedRows {
            id: invitationStages

            source: root.team.invitations
            repeater: invitationRows
        }
    }

    SettingsSection {
        objectName: "settings-invite"
        visible: root.team.values.hasOverview
        title: qsTr("Invite someone")

        SettingRow {
            objectName: "settings-household-full"
            visible: root.team.values.inviteCase === TeamInviteCase.HouseholdFull
            leading: SettingsRowIcon {
                icon: "users"
                tone: SettingsTone.Muted
            }
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: qsTr("Your household is full")
                description: root.team.values.inviteDescription
            }
        }

        SettingRow {
            objectName: "settings-invite-form"
            visible: root.team.values.inviteCase === TeamInviteCase.MayInvite
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: qsTr("Invite a partner or family member")
                description: root.team.values.inviteDescription
            }
            extra: RowLayout {
                Layout.fillWidth: true
                spacing: Kit.spacingBadge

                WebTextField {
                    objectName: "settings-invite-email"
                    Layout.fillWidth: true
                    placeholder: qsTr("partner@example.com")
                    accessibilityLabel: qsTr("Email address to invite")
                    text: root.team.values.inviteEmail
                    isDisabled: root.team.values.isInviting
                    onTextChanged: root.team.setInviteEmail(text)
                    onSubmit: root.team.sendInvite()
                }

                WebSelect {
                    Layout.preferredWidth: SettingsMetrics.inviteRoleWidth
                    options: root.team.roleOptions
                    selection: root.team.values.inviteRole
                    isDisabled: root.team.values.isInviting
                    accessibilityLabel: qsTr("Household role")
                    onSelect: value => root.team.setInviteRole(value)
                }

                WebButton {
                    objectName: "settings-invite-send"
                    title: qsTr("Send invite")
                    icon: "mail"
                    isBusy: root.team.values.isInviting
                    onAction: root.team.sendInvite()
                }
            }
        }

        SettingRow {
            objectName: "settings-invite-unavailable"
            visible: root.team.values.inviteCase === TeamInviteCase.InvitingPaused || root.team.values.inviteCase === TeamInviteCase.AdminsOnly
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: qsTr("Invite a partner or family member")
                description: root.team.values.inviteDescription
            }
        }
    }

    OptionalChild {
        active: root.team.values.isRemoveSheetShown

        Item {
            objectName: "settings-remove-member-host"

            PremiumConfirmSheet {
                objectName: "settings-remove-member-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Remove household member?")
                message: root.team.values.removeMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Remove member")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.team.confirmRemoval()
                    }
                ]
                onClosed: root.team.removeSheetClosed()
            }
        }
    }

    OptionalChild {
        active: root.team.values.isRevokeSheetShown

        Item {
            objectName: "settings-revoke-invitation-host"

            PremiumConfirmSheet {
                objectName: "settings-revoke-invitation-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Revoke invitation?")
                message: root.team.values.revokeMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Revoke invitation")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.team.confirmRevocation()
                    }
                ]
                onClosed: root.team.revokeSheetClosed()
            }
        }
    }
}
