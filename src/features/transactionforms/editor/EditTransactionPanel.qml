pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.TransactionForms

// The window's transaction editor panel: a form over the transaction the route carries, and the
// panel closed when the form asks.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter

    readonly property EditTransactionForm form: (root.shell.windowObject("transactionForms") as TransactionForms).editTransactionForm(root.presenter)

    Loader {
        anchors.fill: parent
        active: root.form !== null
        focus: true
        sourceComponent: EditTransactionView {
            form: root.form
        }
        onLoaded: root.form.start()
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            root.presenter.close();
        }
    }
}
