pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// The password change of this build's sign-in service: the current password, the new one and
// its repetition, each with what is wrong with it. The entries are cleared whenever it closes.
SettingsFormSheet {
    id: sheet

    required property SettingsAccountModel model

    function submit(): void {
        sheet.model.changePassword(current.text, next.text, confirm.text);
    }

    objectName: "settings-password-sheet"
    onAboutToShow: sheet.model.clearPasswordErrors()
    onClosed: {
        current.text = "";
        next.text = "";
        confirm.text = "";
    }

    Connections {
        target: sheet.model

        function onPasswordSaved(): void {
            sheet.close();
        }
    }

    // The popup's one content child, not its deferred content item: the fields carry ids.
    ColumnLayout {
        width: sheet.availableWidth
        spacing: SettingsMetrics.profileSheetSpacing

        Text {
            Layout.fillWidth: true
            text: qsTr("Change password")
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2, SettingsMetrics.displayNameSize, Font.DemiBold)
            color: Theme.textPrimary
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Your other sessions are signed out once it's changed.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(SettingsMetrics.emailSize, Font.Normal)
            color: Theme.desktop.muted
        }

        SettingsPasswordField {
            id: current

            objectName: "settings-password-current"
            label: qsTr("Current password")
            error: sheet.model.currentPasswordError
            isDisabled: sheet.model.isChangingPassword
            autoFocus: true
            onSubmit: sheet.submit()
        }

        SettingsPasswordField {
            id: next

            objectName: "settings-password-new"
            label: qsTr("New password")
            error: sheet.model.newPasswordError
            isDisabled: sheet.model.isChangingPassword
            onSubmit: sheet.submit()
        }

        SettingsPasswordField {
            id: confirm

            objectName: "settings-password-confirm"
            label: qsTr("Repeat the new password")
            error: sheet.model.confirmPasswordError
            isDisabled: sheet.model.isChangingPassword
            onSubmit: sheet.submit()
        }

        SettingsFormError {
            objectName: "settings-password-error"
            text: sheet.model.passwordError
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: SettingsMetrics.bannerSpacing

            WebButton {
                title: qsTr("Cancel")
                variant: WebButtonStyle.Ghost
                size: WebButtonStyle.Sm
                onAction: sheet.close()
            }

            WebButton {
                objectName: "settings-password-save"
                title: qsTr("Change password")
                size: WebButtonStyle.Sm
                isBusy: sheet.model.isChangingPassword
                onAction: sheet.submit()
            }
        }
    }
}
