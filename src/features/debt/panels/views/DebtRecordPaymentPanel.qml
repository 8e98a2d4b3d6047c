pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Debt

// The window's record-payment panel: the form over the debt the route carries.
DebtFormPanel {
    id: root

    form: root.debtForms.recordPaymentForm(root.presenter)
    view: DebtRecordPaymentView {
        required property DebtRecordPaymentForm modelData

        width: root.width
        height: root.height
        form: modelData
        focus: true
    }
}
