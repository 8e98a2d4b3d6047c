pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// The window's record-payment panel: the form over the debt the route carries.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property DebtPanelForms debtForms

    readonly property DebtRecordPaymentForm form: root.debtForms.recordPaymentForm(root.presenter)

    Repeater {
        model: root.form ? [root.form] : []

        DebtRecordPaymentView {
            required property DebtRecordPaymentForm modelData

            width: root.width
            height: root.height
            form: modelData
            focus: true
        }
    }
}
