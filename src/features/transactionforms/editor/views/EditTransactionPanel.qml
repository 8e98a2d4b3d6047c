pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Household.Exports
import Fenlark.TransactionForms
import Fenlark.TransactionForms.Exports

// The window's transaction editor panel: a form over the transaction the route carries in the
// panel's navigation stack, the screen the form opens (its split, tags or recurring link) pushed
// over it and popped when the form closes that screen, and the panel closed when the form asks.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property TransactionForms forms
    required property OpenQuestions questions
    required property DepositAllocationSlot allocationSlot

    readonly property EditTransactionForm form: root.forms.editTransactionForm(root.presenter)

    // Nothing to edit when the route carries no transaction; each form has a stack of its own.
    Repeater {
        model: root.form ? [root.form] : []

        EditTransactionStack {
            id: stack

            required property EditTransactionForm modelData

            width: root.width
            height: root.height
            form: stack.modelData
            questions: root.questions
            allocationSlot: root.allocationSlot
        }
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            root.presenter.close();
        }
    }
}
