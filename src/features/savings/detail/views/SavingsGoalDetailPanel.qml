pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Savings

// The window's panel of the "savingsGoalDetail" route: the goal detail over the store and the
// goal the route carries, loading its goal's live detail while shown.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property SavingsGoalDetails goalDetails

    readonly property SavingsGoalDetailModel model: root.goalDetails.model(root.presenter)

    // Nothing to show when the route carries no goal.
    Repeater {
        model: root.model ? [root.model] : []

        SavingsGoalDetailView {
            required property SavingsGoalDetailModel modelData

            width: root.width
            height: root.height
            model: modelData
            Component.onCompleted: modelData.setShown(true)
            Component.onDestruction: modelData.setShown(false)
        }
    }
}
