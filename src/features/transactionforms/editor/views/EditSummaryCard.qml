pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The title and amount of a regular transaction, each with its message after a save attempt, and
// the stored description under an edited title; the tip of a settled expense.
Column {
    id: card

    required property EditTransactionForm form
    // Room before the first label for what sits at the card's leading corner.
    property real labelInset: 0

    spacing: Kit.spacingLabel

    PremiumSectionLabel {
        objectName: "editTransactionTitleLabel"
        leftPadding: card.labelInset
        text: qsTr("Title")
    }

    WebTextField {
        objectName: "editTransactionTitle"
        width: parent.width
        height: 40
        placeholder: qsTr("Title")
        accessibilityLabel: qsTr("Title")
        text: card.form.summary.values.title
        isDisabled: card.form.isFormDisabled
        onTextChanged: card.form.setTitle(text)
        onIsFocusedChanged: {
            if (isFocused)
                card.form.fieldFocused(EditTransactionForm.TitleField);
        }
        onSubmit: card.form.save()
    }

    Text {
        objectName: "editTransactionDescriptionLine"
        width: parent.width
        visible: card.form.summary.values.showsDescriptionLine
        text: card.form.summary.values.storedDescription
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    PremiumErrorLabel {
        objectName: "editTransactionTitleMessage"
        width: parent.width
        visible: card.form.summary.values.titleMessage !== ""
        message: card.form.summary.values.titleMessage
    }

    PremiumSectionLabel { text: qsTr("Amount") }

    AmountField {
        objectName: "editTransactionAmount"
        width: parent.width
        amount: card.form.summary.values.amount
        isDisabled: card.form.isFormDisabled
        accessibilityLabel: qsTr("Amount")
        onEdited: (value) => card.form.setAmount(value)
        onIsFocusedChanged: {
            if (isFocused)
                card.form.fieldFocused(EditTransactionForm.AmountField);
        }
        onSubmit: card.form.save()
    }

    PremiumErrorLabel {
        objectName: "editTransactionAmountMessage"
        width: parent.width
        visible: card.form.summary.values.amountMessage !== ""
        message: card.form.summary.values.amountMessage
    }

    EditTipSection {
        width: parent.width
        visible: card.form.showsTip
        tip: card.form.tipSection
        form: card.form
    }
}
