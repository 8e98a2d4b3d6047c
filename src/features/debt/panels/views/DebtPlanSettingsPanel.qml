pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// The window's plan settings panel: the sheet over the debt store the route carries.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property DebtPanelForms debtForms

    readonly property DebtPlanSettingsForm form: root.debtForms.planSettingsForm(root.presenter)

    Repeater {
        model: root.form ? [root.form] : []

        DebtPlanSettingsView {
            required property DebtPlanSettingsForm modelData

            width: root.width
            height: root.height
            form: modelData
            focus: true
        }
    }
}
