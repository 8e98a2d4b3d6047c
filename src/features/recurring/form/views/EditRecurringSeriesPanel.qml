pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The window's panel of the "editRecurringSeries" route: the form over the store and the series
// the route carries; it closes by clearing its presenter's route, ending any text editing first.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property RecurringSeriesForms recurringForms

    readonly property EditRecurringSeriesForm form: root.recurringForms.form(root.presenter)

    // Nothing to show when the route carries no series.
    Repeater {
        model: root.form ? [root.form] : []

        EditRecurringSeriesView {
            required property EditRecurringSeriesForm modelData

            width: root.width
            height: root.height
            form: modelData
            escapeStack: root.shell.escapeStack
        }
    }

    Connections {
        target: root.form

        function onCloseRequested(): void {
            if (root.Window.activeFocusItem)
                root.Window.activeFocusItem.focus = false;
            root.presenter.close();
        }
    }
}
