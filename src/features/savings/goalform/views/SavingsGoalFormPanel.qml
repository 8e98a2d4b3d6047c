pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Savings

// The window's panel of the "savingsGoalForm" route: the goal form over the store the route
// carries, for its goal or a new one; an existing goal's values come back each time it shows.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property SavingsGoalForms goalForms

    readonly property SavingsGoalFormModel form: root.goalForms.form(root.presenter)

    // Nothing to show when the route carries no savings store.
    Repeater {
        model: root.form ? [root.form] : []

        SavingsGoalFormView {
            required property SavingsGoalFormModel modelData

            width: root.width
            height: root.height
            form: modelData
            Component.onCompleted: modelData.populate()
        }
    }
}
