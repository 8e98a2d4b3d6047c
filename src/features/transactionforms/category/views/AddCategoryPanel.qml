pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.LedgerKit.Category

// The window's new-category panel: a fresh form, and the panel closed once the category is made
// or the form is cancelled.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property NewCategoryForms forms

    readonly property AddCategoryForm form: root.forms.newCategoryForm("")

    AddCategoryView {
        anchors.fill: parent
        form: root.form
        focus: true
    }

    Connections {
        target: root.form

        function onSaved(categoryId: string): void {
            root.presenter.close();
        }
        function onCancelled(): void {
            root.presenter.close();
        }
    }
}
