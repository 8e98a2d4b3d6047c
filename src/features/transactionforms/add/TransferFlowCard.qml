pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The transfer's accounts: "From" and "To" slots joined by an arrow, and under them the chooser
// of the open slot, which leaves out the account on the other side.
Column {
    id: root

    required property AddTransactionForm form

    spacing: 8

    Row {
        width: parent.width
        spacing: 8

        Column {
            width: (parent.width - arrow.width - 16) / 2
            spacing: 6

            PremiumSectionLabel { text: qsTr("From") }

            ChooserFieldButton {
                objectName: "transferSource"
                width: parent.width
                title: root.form.accountName
                isOpen: root.form.openTransferSide === "source"
                isDisabled: root.form.isSaving
                onClicked: root.form.toggleTransferSide("source")
            }
        }

        LucideIcon {
            id: arrow

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            name: "arrow-right"
            size: 16
            color: Theme.textSecondary
        }

        Column {
            width: (parent.width - arrow.width - 16) / 2
            spacing: 6

            PremiumSectionLabel { text: qsTr("To") }

            ChooserFieldButton {
                objectName: "transferDestination"
                width: parent.width
                title: root.form.destinationName
                isOpen: root.form.openTransferSide === "destination"
                isDisabled: root.form.isSaving
                onClicked: root.form.toggleTransferSide("destination")
            }
        }
    }

    AccountChooserCard {
        objectName: "transferChooser"
        width: parent.width
        visible: root.form.openTransferSide !== ""
        searchObjectName: "transferSearch"
        rows: root.form.transferChoices
        search: root.form.transferSearch
        listHeight: root.form.transferListHeight
        onSearched: (term) => root.form.transferSearch = term
        onSearchFocused: root.form.fieldFocused("transferSearch")
        onChosen: (accountId) => root.form.chooseTransferAccount(accountId)
    }

    FieldMessageLabel {
        width: parent.width
        message: root.form.accountMessage
    }

    FieldMessageLabel {
        objectName: "transferAccountMessage"
        width: parent.width
        message: root.form.transferAccountMessage
    }
}
