pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Debt

// The window's panel of the debt form the route carries.
DebtFormPanel {
    id: root

    form: root.debtForms.editDebtForm(root.presenter)
    view: DebtEditView {
        required property DebtEditForm modelData

        width: root.width
        height: root.height
        form: modelData
        focus: true
    }
}
