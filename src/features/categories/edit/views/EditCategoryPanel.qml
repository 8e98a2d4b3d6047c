pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Categories

// The window's category edit panel: a form over the category the route carries, and the panel
// closed once the form is saved or cancelled.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property CategoryEditForms categoryForms

    readonly property EditCategoryForm form: root.categoryForms.editCategoryForm(root.presenter)

    // Nothing to edit when the route carries no category.
    Repeater {
        model: root.form ? [root.form] : []

        EditCategoryView {
            required property EditCategoryForm modelData

            width: root.width
            height: root.height
            form: modelData
            focus: true
        }
    }

    Connections {
        target: root.form

        function onDismissed(): void {
            root.presenter.close();
        }
    }
}
