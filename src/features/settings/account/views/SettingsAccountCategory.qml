pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The account category: who is signed in and since when, the profile and sign-in rows, signing
// out after a confirmation, and the way to the deletion category.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    signal categoryRequested(string key)

    objectName: "settings-account-category"
    spacing: 0

    SettingsAccountModel {
        id: account

        shell: root.shell
        stores: root.stores
        toaster: root.toaster
    }

    HeroCard {
        objectName: "settings-profile-card"
        Layout.fillWidth: true
        Layout.topMargin: SettingsMetrics.profileCardTopSpacing
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Your profile")

        RowLayout {
            width: parent.width
            spacing: SettingsMetrics.profileCardSpacing

            // The picture opens the profile sheet; under the pointer a dark circle with a camera
            // says so where the photo can be changed, except while locked.
            T.AbstractButton {
                id: avatarButton

                objectName: "settings-avatar-button"
                implicitWidth: SettingsMetrics.avatarSize
                implicitHeight: SettingsMetrics.avatarSize
                enabled: !root.isLocked
                hoverEnabled: true
                Accessible.name: account.canChangePhoto ? qsTr("Change profile picture") : qsTr("Edit profile")
                Controls.ToolTip.text: avatarButton.Accessible.name
                Controls.ToolTip.visible: avatarButton.hovered
                onClicked: profileSheet.open()

                contentItem: SettingsAvatar {
                    objectName: "settings-avatar"
                    size: SettingsMetrics.avatarSize
                    url: account.avatarUrl
                    initials: account.initials
                }

                Rectangle {
                    objectName: "settings-avatar-hover"
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.alpha("black", SettingsMetrics.avatarHoverOpacity)
                    opacity: avatarButton.hovered && avatarButton.enabled && account.canChangePhoto ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: Kit.hoverDuration
                            easing.type: Easing.OutCubic
                        }
                    }

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "camera"
                        size: SettingsMetrics.avatarCameraSize
                        color: "white"
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "settings-profile-name"
                    Layout.fillWidth: true
                    text: account.displayName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.displayFontSized(Theme.Title2, SettingsMetrics.displayNameSize, Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    objectName: "settings-profile-email"
                    Layout.fillWidth: true
                    text: account.primaryEmail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.manrope(SettingsMetrics.emailSize, Font.Normal)
                    color: Theme.desktop.muted
                }

                SettingsHeroLabel {
                    objectName: "settings-profile-since"
                    Layout.topMargin: SettingsMetrics.heroLabelTopSpacing
                    text: account.memberSince
                }
            }
        }
    }

    SettingsSection {
        title: qsTr("Profile")
        visible: account.canEditProfile

        SettingActionRow {
            objectName: "settings-names-row"
            title: qsTr("Name and email address")
            description: qsTr("Edit your first and last name. Your email address is the one you sign in with.")
            isDisabled: root.isLocked
            leading: SettingsRowIcon {
                icon: "user-round"
            }
            onAction: profileSheet.open()
        }

        SettingActionRow {
            objectName: "settings-photo-row"
            visible: account.canChangePhoto
            title: qsTr("Profile photo")
            description: qsTr("Shown to your household and on your avatar.")
            value: qsTr("Change")
            isDisabled: root.isLocked
            leading: SettingsRowIcon {
                icon: "camera"
            }
            onAction: profileSheet.open()
        }
    }

    SettingsSection {
        title: qsTr("Sign-in & security")

        SettingActionRow {
            objectName: "settings-security-row"
            visible: account.canChangePassword
            title: account.securityTitle
            description: account.securityDescription
            leading: SettingsRowIcon {
                icon: "lock-keyhole"
            }
            onAction: passwordSheet.open()
        }

        // Without a password change the row only says how one signs in.
        SettingRow {
            objectName: "settings-sign-in-row"
            visible: !account.canChangePassword
            leading: SettingsRowIcon {
                icon: "lock-keyhole"
            }
            titleContent: SettingsRowText {
                Layout.fillWidth: true
                title: account.securityTitle
                description: account.securityDescription
            }
        }

        SettingActionRow {
            objectName: "settings-sign-out-row"
            title: qsTr("Sign out")
            description: account.signOutDescription
            trailing: SettingActionRow.None
            isBusy: account.isSigningOut
            leading: SettingsRowIcon {
                icon: "log-out"
            }
            onAction: signOutSheet.open()
        }
    }

    SettingsSection {
        separated: true

        SettingActionRow {
            objectName: "settings-delete-account-row"
            title: qsTr("Delete account")
            description: qsTr("Schedule permanent removal of your account and financial data, with a 30-day grace period.")
            tone: SettingsTone.Negative
            onAction: root.categoryRequested("deletion")
        }
    }

    SettingsProfileSheet {
        id: profileSheet

        model: account
    }

    SettingsPasswordSheet {
        id: passwordSheet

        model: account
    }

    PremiumConfirmSheet {
        id: signOutSheet

        objectName: "settings-sign-out-sheet"
        parent: T.Overlay.overlay
        title: qsTr("Sign out of Fenlark?")
        message: account.signOutDescription
        actions: [
            PremiumConfirmAction {
                title: qsTr("Sign Out")
                style: PremiumConfirmAction.Destructive
                onTriggered: account.signOut()
            }
        ]
    }
}
