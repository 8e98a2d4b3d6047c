pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The actions under the category of a regular transaction: its split, and marking it a transfer
// or payment.
Row {
    id: actions

    required property EditTransactionForm form

    spacing: 8

    EditChipLabel {
        objectName: "editTransactionSplitButton"
        width: actions.form.showsTransferButton ? (actions.width - actions.spacing) / 2 : actions.width
        symbol: "split"
        text: actions.form.splitButtonTitle
        enabled: actions.form.splitButtonEnabled
        onClicked: actions.form.openSplit()
    }

    EditChipLabel {
        objectName: "editTransactionTransferButton"
        width: (actions.width - actions.spacing) / 2
        visible: actions.form.showsTransferButton
        symbol: "arrow-left-right"
        text: qsTr("Transfer/Payment")
        enabled: actions.form.transferButtonEnabled
        onClicked: actions.form.markAsTransfer()
    }
}
