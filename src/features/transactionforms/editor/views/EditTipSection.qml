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
            text: section.tip.values.summary
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    Column {
        objectName: "editTransactionTipEntry"
        width: parent.width
        spacing: TransactionFormMetrics.sectionInnerSpacing
        visible: section.tip.values.isExpanded

        Text {
            width: parent.width
            text: section.tip.values.hint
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
            text: section.tip.values.amountText
            onTextChanged: section.form.setTipAmountText(text)
            onSubmit: section.form.confirmTip()
        }

        Row {
            spacing: Kit.spacingInline

            WebButton {
                objectName: "editTransactionTipConfirm"
                title: qsTr("Confirm tip")
                size: WebButtonStyle.Sm
                isBusy: section.tip.values.isBusy
                isDisabled: !section.tip.values.canConfirm
                onAction: section.form.confirmTip()
            }

            WebButton {
                objectName: "editTransactionTipRemove"
                visible: section.tip.values.hasTip
                title: qsTr("Remove tip")
                size: WebButtonStyle.Sm
                variant: WebButtonStyle.Outline
                isDisabled: !section.tip.values.canRemove
                onAction: section.form.removeTip()
            }
        }

        Text {
            objectName: "editTransactionTipError"
            width: parent.width
            visible: section.tip.values.error !== ""
            text: section.tip.values.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.danger
            font: Theme.textFont(Theme.Caption2)
        }
    }
}
