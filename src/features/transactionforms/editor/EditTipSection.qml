pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The tip recorded on a settled expense: its summary line, and an entry area to confirm, change
// or remove it.
Column {
    id: section

    required property EditTransactionForm form

    spacing: 10

    ListRowButton {
        objectName: "editTransactionTipSummary"
        width: parent.width
        minHeight: 32
        onClicked: section.form.toggleTip()

        Text {
            text: section.form.tipSummary
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    Column {
        objectName: "editTransactionTipEntry"
        width: parent.width
        spacing: 10
        visible: section.form.isTipExpanded

        Text {
            width: parent.width
            text: section.form.tipHint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
        }

        WebTextField {
            objectName: "editTransactionTipAmount"
            width: parent.width
            height: 40
            placeholder: qsTr("Tip amount")
            accessibilityLabel: qsTr("Tip amount")
            text: section.form.tipAmountText
            onTextChanged: section.form.setTipAmountText(text)
            onSubmit: section.form.confirmTip()
        }

        Row {
            spacing: 8

            WebButton {
                objectName: "editTransactionTipConfirm"
                title: qsTr("Confirm tip")
                size: WebButtonStyle.Sm
                isBusy: section.form.isTipBusy
                isDisabled: !section.form.canConfirmTip
                onAction: section.form.confirmTip()
            }

            WebButton {
                objectName: "editTransactionTipRemove"
                visible: section.form.hasTip
                title: qsTr("Remove tip")
                size: WebButtonStyle.Sm
                variant: WebButtonStyle.Outline
                isDisabled: section.form.isTipBusy
                onAction: section.form.removeTip()
            }
        }

        Text {
            objectName: "editTransactionTipError"
            width: parent.width
            visible: section.form.tipError !== ""
            text: section.form.tipError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.danger
            font: Theme.textFont(Theme.Caption2)
        }
    }
}
