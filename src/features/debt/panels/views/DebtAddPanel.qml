pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Debt

// The window's panel of the debt form the route carries.
DebtFormPanel {
    id: root

    form: root.debtForms.addDebtForm(root.presenter)
    view: DebtAddView {
        required property DebtAddForm modelData

        width: root.width
        height: root.height
        form: modelData
        focus: true
    }
}
