pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.Assistant.Exports

// The window's panel of the "editRecurringSeries" route: the form over the store and the series
// the route carries; it closes by clearing its presenter's route, ending any text editing first.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property RecurringSeriesForms recurringForms
    // None where the assistant is not there: the header's slot stays empty.
    required property Assistant assistant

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
            askAboutButton: root.assistant ? askAbout : null
        }
    }

    // The assistant's button in the form's header, made here: the header sets its form.
    Component {
        id: askAbout

        Item {
            id: slot

            property EditRecurringSeriesForm form: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                anchors.centerIn: parent
                assistant: root.assistant
                kind: Assistant.Recurring
                itemId: slot.form ? slot.form.seriesId : ""
                focusLabel: slot.form ? slot.form.askAboutLabel : ""
                closesDetail: true
                onCloseDetail: root.presenter.close()
            }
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
