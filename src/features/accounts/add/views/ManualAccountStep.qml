pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The sheet's manual step: its header, the form (first card, the asset's or the account's
// details, visibility, the error line) and the footer that adds the account or closes the sheet.
FocusScope {
    id: root

    required property AddAccountModel model
    required property InstitutionLogoCatalog catalog
    readonly property ManualAccountForm form: root.model.form

    objectName: "add-account-manual-step"

    // The step asks for typing: the name takes the keyboard as it opens.
    onEnabledChanged: {
        if (root.enabled)
            basics.focusName();
    }
    Component.onCompleted: {
        if (root.enabled)
            basics.focusName();
    }

    // A row opening or closing ends text editing first.
    Connections {
        target: root.form

        function onFocusReleaseRequested(): void {
            root.forceActiveFocus();
        }
    }

    Item {
        id: header

        width: parent.width
        height: headerTitle.implicitHeight + 2 * AddAccountMetrics.headerPaddingV

        Text {
            id: headerTitle

            x: AddAccountMetrics.headerPaddingH
            width: parent.width - 2 * AddAccountMetrics.headerPaddingH
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Add Manual Account")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Title3, Font.Bold)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        PanelHairline {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Flickable {
        id: scroller

        objectName: "add-account-manual-scroller"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * AddAccountMetrics.bodyInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: AddAccountMetrics.bodyInset
            y: AddAccountMetrics.bodyInset
            width: scroller.width - 2 * AddAccountMetrics.bodyInset
            spacing: AddAccountMetrics.manualSpacing

            ManualBasicsCard {
                id: basics

                width: parent.width
                form: root.form
            }

            ManualAssetDetails {
                visible: root.form.isAsset
                width: parent.width
                form: root.form
            }

            ManualAccountDetails {
                visible: !root.form.isAsset
                width: parent.width
                form: root.form
                catalog: root.catalog
            }

            Column {
                width: parent.width
                spacing: AddAccountMetrics.addAccountSectionSpacing

                PremiumSectionLabel { text: qsTr("Visibility") }

                AccountVisibilityPicker {
                    objectName: "add-account-visibility"
                    width: parent.width
                    selection: root.form.details.visibility
                    isPrivate: root.form.details.isPrivate
                    options: root.form.visibilityOptions
                    isDisabled: root.form.isDisabled
                    onChoose: value => root.form.setVisibility(value)
                }
            }

            AddAccountErrorLine {
                objectName: "add-account-manual-error"
                visible: root.model.errorMessage !== ""
                width: parent.width
                message: root.model.errorMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Add Account")
        cancelTitle: qsTr("Cancel")
        isSaving: root.model.isSaving
        isPrimaryDisabled: !root.form.canSubmit
        isCancelDisabled: root.model.isSaving
        onPrimary: {
            root.forceActiveFocus();
            root.model.submit();
        }
        onCancel: root.model.close()
    }
}
