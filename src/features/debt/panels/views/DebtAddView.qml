pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The new debt's form: the name and balance on top (the linked account's, read-only, with where
// it comes from), the card of kind, account, APR and minimum, due day, original balance, start
// date and notes, the error and the footer.
FormPanelFrame {
    id: root

    required property DebtAddForm form

    objectName: "debt-add"
    sideInset: DebtMetrics.formSideInset
    topInset: DebtMetrics.formTopInset
    bottomInset: DebtMetrics.formBottomInset
    primaryTitle: qsTr("Add Debt")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canSave
    onPrimary: root.form.save()
    onCancel: root.form.cancel()

    Column {
        width: parent.width
        spacing: DebtMetrics.heroFieldSpacing

        WebTextField {
            objectName: "debt-add-name"
            width: parent.width
            placeholder: qsTr("Debt name")
            accessibilityLabel: qsTr("Debt name")
            text: root.form.name
            isDisabled: root.form.isSaving
            autoFocus: !root.form.isSaving
            passesEscape: true
            onTextChanged: root.form.name = text
        }

        DebtHeroAmountField {
            objectName: "debt-add-balance"
            visible: !root.form.isBalanceReadOnly
            width: parent.width
            amount: root.form.currentBalance
            accessibilityLabel: qsTr("Current balance")
            isDisabled: root.form.isSaving
            onEdited: amount => root.form.setCurrentBalance(amount)
        }

        DebtReadOnlyBalance {
            objectName: "debt-add-read-only-balance"
            visible: root.form.isBalanceReadOnly
            width: parent.width
            amountText: root.form.linkedBalanceText
        }

        Text {
            visible: !root.form.isBalanceReadOnly
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Current balance")
            font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Medium)
            color: Qt.alpha(Theme.textSecondary, 0.72)
        }

        DebtBalanceSourceRow {
            objectName: "debt-add-balance-source"
            visible: root.form.isBalanceReadOnly
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.form.balanceSourceIcon
            line: root.form.balanceSource
        }
    }

    DebtTermsCard {
        form: root.form
        onPickerToggling: root.endTextEditing()
        afterType: Column {
            id: accountSlot

            width: parent.width

            DebtPickerSection {
                width: parent.width
                caption: qsTr("Linked account")
                value: root.form.linkedAccountLabel
                detail: root.form.hasLinkedAccount ? "" : qsTr("Link one to keep the balance synced automatically.")
                muted: !root.form.hasLinkedAccount
                expanded: root.form.expanded === DebtPicker.Account
                isDisabled: root.form.isSaving
                onClicked: {
                    root.endTextEditing();
                    root.form.togglePickerValue(DebtPicker.Account);
                }

                Repeater {
                    model: root.form.accountOptions

                    DebtOptionRow {
                        required property string key

                        width: accountSlot.width
                        isDisabled: root.form.isSaving
                        onClicked: root.form.selectAccount(key)
                    }
                }
            }

            PanelHairline {
                width: parent.width
            }
        }
        afterOriginalBalance: Column {
            width: parent.width

            DebtPickerSection {
                rowName: "debt-add-start-date"
                width: parent.width
                caption: qsTr("Start date")
                value: root.form.startDateText
                expanded: root.form.expanded === DebtPicker.Date
                isDisabled: root.form.isSaving
                dividesOptions: false
                onClicked: {
                    root.endTextEditing();
                    root.form.togglePickerValue(DebtPicker.Date);
                }

                DebtDateCalendar {
                    width: parent.width
                    calendarName: "debt-add-start-calendar"
                    dateKey: root.form.startDateKey
                    isDisabled: root.form.isSaving
                    onChosen: dateKey => root.form.setStartDateKey(dateKey)
                }
            }

            PanelHairline {
                width: parent.width
            }
        }
    }

    PremiumErrorLabel {
        visible: root.form.errorMessage !== ""
        width: parent.width
        message: root.form.errorMessage
    }
}
