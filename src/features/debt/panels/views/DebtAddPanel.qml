pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// The window's panel of the debt form the route carries.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property DebtPanelForms debtForms

    readonly property DebtAddForm form: root.debtForms.addDebtForm(root.presenter)

    Repeater {
        model: root.form ? [root.form] : []

        DebtAddView {
            required property DebtAddForm modelData

            width: root.width
            height: root.height
            form: modelData
            focus: true
        }
    }
}
