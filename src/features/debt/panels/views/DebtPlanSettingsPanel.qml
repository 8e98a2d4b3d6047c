pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Debt

// The window's plan settings panel: the sheet over the debt store the route carries.
DebtFormPanel {
    id: root

    form: root.debtForms.planSettingsForm(root.presenter)
    view: DebtPlanSettingsView {
        required property DebtPlanSettingsForm modelData

        width: root.width
        height: root.height
        form: modelData
        focus: true
    }
}
