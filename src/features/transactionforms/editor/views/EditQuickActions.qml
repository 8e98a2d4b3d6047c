pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The actions under the category of a regular transaction: its split and its recurring series
// side by side, then marking it a transfer or payment.
Column {
    id: actions

    required property EditTransactionForm form

    spacing: Kit.spacingInline

    Row {
        width: parent.width
        spacing: Kit.spacingInline

        EditChipLabel {
            objectName: "editTransactionSplitButton"
            width: actions.form.actions.values.showsRecurringButton ? (actions.width - Kit.spacingInline) / 2 : actions.width
            symbol: "split"
            text: actions.form.actions.values.splitButtonTitle
            enabled: actions.form.actions.values.splitButtonEnabled
            onClicked: actions.form.openSplit()
        }

        EditChipLabel {
            objectName: "editTransactionRecurringButton"
            width: (actions.width - Kit.spacingInline) / 2
            visible: actions.form.actions.values.showsRecurringButton
            symbol: "repeat"
            text: qsTr("Recurring")
            active: actions.form.actions.values.recurringSelected
            enabled: actions.form.actions.values.recurringButtonEnabled
            onClicked: actions.form.openRecurring()
        }
    }

    EditChipLabel {
        objectName: "editTransactionTransferButton"
        width: parent.width
        visible: actions.form.actions.values.showsTransferButton
        symbol: "arrow-left-right"
        text: qsTr("Transfer/Payment")
        enabled: actions.form.actions.values.transferButtonEnabled
        onClicked: actions.form.markAsTransfer()
    }
}
