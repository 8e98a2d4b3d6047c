pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The tip recorded on a settled expense: its summary line, and an entry area to confirm, change
// or remove it.
Column {
    id: section

    required property EditTransactionForm form
    required property EditorTip tip

    spacing: TransactionFormMetrics.sectionInnerSpacing

    ListRowButton {
        objectName: "editTransactionTipSummary"
        width: parent.width
        minHeight: 32
        onClicked: section.form.toggleTip()

        Text {
            text: section.tip.summary
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    Column {
        objectName: "editTransactionTipEntry"
        width: parent.width
        spacing: TransactionFormMetrics.sectionInnerSpacing
        visible: section.tip.isExpanded

        Text {
            width: parent.width
            text: section.tip.hint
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
            text: section.tip.amountText
            onTextChanged: section.form.setTipAmountText(text)
            onSubmit: section.form.confirmTip()
        }

        Row {
            spacing: Kit.spacingInline

            WebButton {
                objectName: "editTransactionTipConfirm"
                title: qsTr("Confirm tip")
                size: WebButtonStyle.Sm
                isBusy: section.tip.isBusy
                isDisabled: !section.tip.canConfirm
                onAction: section.form.confirmTip()
            }

            WebButton {
                objectName: "editTransactionTipRemove"
                visible: section.tip.hasTip
                title: qsTr("Remove tip")
                size: WebButtonStyle.Sm
                variant: WebButtonStyle.Outline
                isDisabled: section.tip.isBusy
                onAction: section.form.removeTip()
            }
        }

        Text {
            objectName: "editTransactionTipError"
            width: parent.width
            visible: section.tip.error !== ""
            text: section.tip.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.danger
            font: Theme.textFont(Theme.Caption2)
        }
    }
}
