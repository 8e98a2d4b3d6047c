pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// A transaction inside an investment account: its title and why it stays out of the budget. The
// editor shows the question card under it and then the action that counts it in.
Column {
    id: section

    required property EditTransactionForm form

    spacing: TransactionFormMetrics.sectionInnerSpacing

    Text {
        objectName: "editTransactionInvestmentTitle"
        width: parent.width
        text: section.form.summary.values.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Headline)
    }

    Text {
        objectName: "editTransactionInvestmentSubtitle"
        width: parent.width
        text: section.form.investment.values.subtitle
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
}
