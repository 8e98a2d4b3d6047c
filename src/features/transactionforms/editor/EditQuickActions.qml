pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The actions under the category of a regular transaction: its split and its recurring series
// side by side, then marking it a transfer or payment.
Column {
    id: actions

    required property EditTransactionForm form

    spacing: 8

    Row {
        width: parent.width
        spacing: 8

        EditChipLabel {
            objectName: "editTransactionSplitButton"
            width: actions.form.showsRecurringButton ? (actions.width - 8) / 2 : actions.width
            symbol: "split"
            text: actions.form.splitButtonTitle
            enabled: actions.form.splitButtonEnabled
            onClicked: actions.form.openSplit()
        }

        EditChipLabel {
            objectName: "editTransactionRecurringButton"
            width: (actions.width - 8) / 2
            visible: actions.form.showsRecurringButton
            symbol: "repeat"
            text: qsTr("Recurring")
            active: actions.form.recurringSelected
            enabled: actions.form.recurringButtonEnabled
            onClicked: actions.form.openRecurring()
        }
    }

    EditChipLabel {
        objectName: "editTransactionTransferButton"
        width: parent.width
        visible: actions.form.showsTransferButton
        symbol: "arrow-left-right"
        text: qsTr("Transfer/Payment")
        enabled: actions.form.transferButtonEnabled
        onClicked: actions.form.markAsTransfer()
    }
}
