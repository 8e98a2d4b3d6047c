pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// The profile sheet of this build's sign-in service: the photo where the service keeps one, the
// first and last name, which it changes, and the e-mail address, which it shows.
SettingsFormSheet {
    id: sheet

    required property SettingsAccountModel model

    objectName: "settings-profile-sheet"
    onAboutToShow: {
        sheet.model.clearNamesError();
        sheet.model.clearPhotoError();
        firstName.text = sheet.model.profileFirstName;
        lastName.text = sheet.model.profileLastName;
    }

    OpenFileDialog {
        id: photoPicker

        title: qsTr("Choose a profile photo")
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg)"), qsTr("All files (*)")]
        onAccepted: sheet.model.choosePhoto(selectedFile)
    }

    Connections {
        target: sheet.model

        function onNamesSaved(): void {
            sheet.close();
        }
    }

    // The popup's one content child, not its deferred content item: the fields carry ids.
    ColumnLayout {
        width: sheet.availableWidth
        spacing: SettingsMetrics.profileSheetSpacing

        Text {
            Layout.fillWidth: true
            text: qsTr("Your profile")
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2, SettingsMetrics.displayNameSize, Font.DemiBold)
            color: Theme.textPrimary
        }

        RowLayout {
            objectName: "settings-profile-photo"
            Layout.fillWidth: true
            visible: sheet.model.canChangePhoto
            spacing: SettingsMetrics.profileCardSpacing

            SettingsAvatar {
                Layout.alignment: Qt.AlignTop
                size: SettingsMetrics.avatarSize
                url: sheet.model.avatarUrl
                initials: sheet.model.initials
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: SettingsMetrics.heroLabelTopSpacing

                SettingsHeroLabel {
                    text: qsTr("Profile photo")
                }

                RowLayout {
                    spacing: SettingsMetrics.bannerSpacing

                    WebButton {
                        objectName: "settings-photo-choose"
                        title: sheet.model.hasPhoto ? qsTr("Change photo…") : qsTr("Choose photo…")
                        variant: WebButtonStyle.Outline
                        size: WebButtonStyle.Sm
                        isBusy: sheet.model.isChangingPhoto
                        onAction: photoPicker.open()
                    }

                    WebButton {
                        objectName: "settings-photo-remove"
                        visible: sheet.model.hasPhoto
                        title: qsTr("Remove")
                        variant: WebButtonStyle.Ghost
                        size: WebButtonStyle.Sm
                        isDisabled: sheet.model.isChangingPhoto
                        onAction: sheet.model.removePhoto()
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("A PNG or JPEG image. Its middle square is kept, at 256 by 256 pixels.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.manrope(SettingsMetrics.bannerMessageSize, Font.Normal)
                    color: Theme.desktop.muted
                }

                SettingsFormError {
                    objectName: "settings-photo-error"
                    text: sheet.model.photoError
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Kit.spacingLabel

            SettingsHeroLabel {
                text: qsTr("First name")
            }

            WebTextField {
                id: firstName

                objectName: "settings-profile-first-name"
                Layout.fillWidth: true
                placeholder: qsTr("First name")
                accessibilityLabel: qsTr("First name")
                isDisabled: sheet.model.isSavingNames
                autoFocus: true
                onSubmit: sheet.model.saveNames(firstName.text, lastName.text)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Kit.spacingLabel

            SettingsHeroLabel {
                text: qsTr("Last name")
            }

            WebTextField {
                id: lastName

                objectName: "settings-profile-last-name"
                Layout.fillWidth: true
                placeholder: qsTr("Last name")
                accessibilityLabel: qsTr("Last name")
                isDisabled: sheet.model.isSavingNames
                onSubmit: sheet.model.saveNames(firstName.text, lastName.text)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            SettingsHeroLabel {
                text: qsTr("Email")
            }

            Text {
                objectName: "settings-profile-sheet-email"
                Layout.fillWidth: true
                text: sheet.model.profileEmail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.manrope(SettingsMetrics.emailSize, Font.Normal)
                color: Theme.desktop.muted
            }
        }

        SettingsFormError {
            objectName: "settings-profile-sheet-error"
            text: sheet.model.namesError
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
                objectName: "settings-profile-save"
                title: qsTr("Save")
                size: WebButtonStyle.Sm
                isBusy: sheet.model.isSavingNames
                onAction: sheet.model.saveNames(firstName.text, lastName.text)
            }
        }
    }
}
