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
            // says so, except while locked.
            T.AbstractButton {
                id: avatarButton

                objectName: "settings-avatar-button"
                implicitWidth: SettingsMetrics.avatarSize
                implicitHeight: SettingsMetrics.avatarSize
                enabled: !root.isLocked
                hoverEnabled: true
                Accessible.name: qsTr("Change profile picture")
                Controls.ToolTip.text: qsTr("Change profile picture")
                Controls.ToolTip.visible: avatarButton.hovered
                onClicked: profileSheet.open()

                contentItem: SettingsAvatar {
                    size: SettingsMetrics.avatarSize
                    url: account.avatarUrl
                    initials: account.initials
                }

                Rectangle {
                    objectName: "settings-avatar-hover"
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.alpha("black", SettingsMetrics.avatarHoverOpacity)
                    opacity: avatarButton.hovered && avatarButton.enabled ? 1 : 0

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
            title: qsTr("Name and email addresses")
            description: qsTr("Edit your name, add or verify email addresses, and manage connected sign-in accounts.")
            isDisabled: root.isLocked
            leading: SettingsRowIcon {
                icon: "user-round"
            }
            onAction: profileSheet.open()
        }

    }

    SettingsSection {
        title: qsTr("Sign-in & security")

        SettingActionRow {
            objectName: "settings-security-row"
            visible: account.canEditProfile
            title: qsTr("Open security")
            description: account.securityDescription
            leading: SettingsRowIcon {
                icon: "lock-keyhole"
            }
            onAction: profileSheet.open()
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
