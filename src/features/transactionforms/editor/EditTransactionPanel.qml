pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Household.Questions
import Fenlark.TransactionForms

// The window's transaction editor panel: a form over the transaction the route carries, and the
// panel closed when the form asks.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter

    readonly property EditTransactionForm form: (root.shell.windowObject("transactionForms") as TransactionForms).editTransactionForm(root.presenter)

    // Nothing to edit when the route carries no transaction.
    Repeater {
        model: root.form ? [root.form] : []

        EditTransactionView {
            id: view

            required property EditTransactionForm modelData

            width: root.width
            height: root.height
            focus: true
            form: view.modelData
            questions: root.shell.windowObject("transactionQuestions") as TransactionQuestions
            Component.onCompleted: view.modelData.start()
        }
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            root.presenter.close();
        }
    }
}
