pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Household.Exports
import Fenlark.TransactionForms
import Fenlark.TransactionForms.Exports
import Fenlark.Assistant.Exports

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
    // None where the assistant is not there: the editor's ask-about slot stays empty.
    required property Assistant assistant
    // Set by a container that shows the editor over a detail of its own: asking the assistant
    // about the transaction closes that whole detail (outerCloseRequested), not the editor alone.
    property bool closesOuter: false

    signal outerCloseRequested()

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
            askAboutButton: root.assistant ? askAbout : null
        }
    }

    // The assistant's button at the summary card, made here: the editor sets its form.
    Component {
        id: askAbout

        Item {
            id: slot

            property EditTransactionForm form: null

            // None while the button is hidden, so the card's label keeps its place.
            implicitWidth: button.visible ? button.implicitWidth : 0
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: root.assistant
                kind: Assistant.Transaction
                itemId: slot.form ? slot.form.transactionId : ""
                focusLabel: slot.form ? root.assistant.transactionLabel(slot.form.storedTitle, slot.form.storedDate) : ""
                closesDetail: true
                onCloseDetail: {
                    if (root.closesOuter)
                        root.outerCloseRequested();
                    else
                        root.presenter.close();
                }
            }
        }
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            root.presenter.close();
        }
    }
}
