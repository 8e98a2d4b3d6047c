pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Settings

// The profile sheet of this build's sign-in service: the first and last name, which it changes,
// and the e-mail address, which it shows.
T.Popup {
    id: sheet

    required property SettingsAccountModel model

    objectName: "settings-profile-sheet"
    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 3) : 0
    width: SettingsMetrics.profileSheetWidth
    height: implicitContentHeight + topPadding + bottomPadding
    padding: SettingsMetrics.profileSheetPadding
    onAboutToShow: {
        sheet.model.clearNamesError();
        firstName.text = sheet.model.profileFirstName;
        lastName.text = sheet.model.profileLastName;
    }

    background: Rectangle {
        color: Theme.background
        radius: Kit.confirmSheetRadius
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    T.Overlay.modal: Rectangle {
        color: Theme.heroShadow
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

        Text {
            objectName: "settings-profile-sheet-error"
            Layout.fillWidth: true
            visible: sheet.model.namesError !== ""
            text: sheet.model.namesError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(SettingsMetrics.bannerMessageSize, Font.Medium)
            color: Theme.negative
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
