pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Household.Exports
import Fenlark.TransactionForms
import Fenlark.TransactionForms.Exports

// The editor's navigation stack: the form at its root and, over it, the screen the form has open
// (`openSheet`), pushed when it opens and popped when it closes.
PanelNavigationStack {
    id: stack

    required property EditTransactionForm form
    // The household's questions, for the form's question card; none where the feature is absent.
    property OpenQuestions questions: null
    // What fills a deposit's allocation slot; none where no feature provides it.
    property DepositAllocationSlot allocationSlot: null
    // The assistant's ask-about button for the form's summary card; none where it is not there.
    property Component askAboutButton: null
    readonly property int shownSheet: stack.form.openSheet
    // The recurring sheet last pushed; kept after it closes, as its screen draws it while leaving.
    property RecurringLinkSheet pushedSheet: null

    // The stack follows the form: at most one screen over the root, the one the form has open.
    function follow(): void {
        if (stack.depth > 1 && stack.currentItem.objectName !== stack.screenName(stack.shownSheet))
            stack.pop(null);
        if (stack.shownSheet === EditTransactionForm.SplitSheet && stack.depth === 1)
            stack.push(splitScreen);
        else if (stack.shownSheet === EditTransactionForm.TagsSheet && stack.depth === 1)
            stack.push(tagsScreen);
        else if (stack.shownSheet === EditTransactionForm.RecurringSheet && stack.depth === 1) {
            stack.pushedSheet = stack.form.recurringSheet;
            stack.push(recurringScreen);
        }
    }

    function screenName(sheet: int): string {
        return sheet === EditTransactionForm.SplitSheet ? "editTransactionSplitSheet"
             : sheet === EditTransactionForm.TagsSheet ? "editTransactionTagSheet"
             : sheet === EditTransactionForm.RecurringSheet ? "editTransactionRecurringSheet" : "";
    }

    objectName: "editTransactionStack"
    focus: true
    initialItem: formScreen
    onShownSheetChanged: stack.follow()
    Component.onCompleted: {
        stack.form.start();
        stack.follow();
    }

    Component {
        id: formScreen

        EditTransactionView {
            form: stack.form
            questions: stack.questions
            allocationSlot: stack.allocationSlot
            askAboutButton: stack.askAboutButton
            focus: true
        }
    }

    Component {
        id: splitScreen

        EditSplitSheet {
            form: stack.form
        }
    }

    Component {
        id: tagsScreen

        EditTagsSheet {
            form: stack.form
        }
    }

    Component {
        id: recurringScreen

        EditRecurringSheet {
            sheet: stack.pushedSheet
        }
    }
}
