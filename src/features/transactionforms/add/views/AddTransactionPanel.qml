pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit
import Fenlark.TransactionForms

// The window's new-transaction panel: a fresh form in the panel's navigation stack, with the
// split and tag screens pushed over it, and the panel closed once the transaction is recorded
// or the form is cancelled.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property TransactionForms forms

    readonly property AddTransactionForm form: root.forms.newTransactionForm()

    PanelNavigationStack {
        id: stack

        anchors.fill: parent
        initialItem: formScreen
        focus: true
    }

    Component {
        id: formScreen

        AddTransactionView {
            form: root.form
            focus: true
            onSplitRequested: stack.push(splitScreen)
            onTagsRequested: stack.push(tagScreen)
        }
    }

    Component {
        id: splitScreen

        SplitCategoriesSheet {
            form: root.form
            onDone: stack.pop()
        }
    }

    Component {
        id: tagScreen

        TransactionTagPickerSheet {
            objectName: "addTransactionTagSheet"
            picker: root.form.tagPicker
            onDismiss: stack.pop()
        }
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            root.presenter.close();
        }
    }
}
