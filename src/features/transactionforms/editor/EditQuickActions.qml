pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The actions under the category of a regular transaction: marking it a transfer or payment.
Row {
    id: actions

    required property EditTransactionForm form

    spacing: 8

    EditChipLabel {
        objectName: "editTransactionTransferButton"
        width: actions.width
        visible: actions.form.showsTransferButton
        symbol: "arrow-left-right"
        text: qsTr("Transfer/Payment")
        enabled: actions.form.transferButtonEnabled
        onClicked: actions.form.markAsTransfer()
    }
}
