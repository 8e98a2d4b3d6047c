pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Savings

// The window's panel of the "savingsContribution" and "editSavingsContribution" routes: the form
// over the store and the goal or contribution the route carries; text editing ends before it
// closes.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property SavingsContributionForms contributionForms

    readonly property SavingsContributionForm form: root.contributionForms.form(root.presenter)

    // Nothing to show when the route carries no goal or contribution.
    Repeater {
        model: root.form ? [root.form] : []

        SavingsContributionView {
            id: view

            required property SavingsContributionForm modelData

            width: root.width
            height: root.height
            form: modelData

            Connections {
                target: view.form

                function onClosing(): void {
                    view.endEditing();
                    if (root.Window.activeFocusItem)
                        root.Window.activeFocusItem.focus = false;
                }
            }
        }
    }
}
