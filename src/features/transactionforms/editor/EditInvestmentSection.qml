pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// A transaction inside an investment account: kept out of the budget unless counted in.
Column {
    id: section

    required property EditTransactionForm form

    spacing: 10

    Text {
        objectName: "editTransactionInvestmentTitle"
        width: parent.width
        text: section.form.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Headline)
    }

    Text {
        objectName: "editTransactionInvestmentSubtitle"
        width: parent.width
        text: section.form.investmentSubtitle
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Subheadline)
    }

    Text {
        width: parent.width
        text: qsTr("Activity inside an investment account stays out of your budget.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    WebButton {
        objectName: "editTransactionCountInBudget"
        title: section.form.investmentButtonTitle
        icon: "circle-plus"
        isBusy: section.form.isCountingInBudget
        isDisabled: section.form.isCountingInBudget
        onAction: section.form.countInBudget()
    }
}
