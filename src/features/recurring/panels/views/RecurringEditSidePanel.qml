pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// An edit panel in a side panel of its own beside a page: shown while `item` holds a series' id,
// built for the series as the store lists it then (a page whose one side panel holds several
// panels places RecurringEditPanelContent in it instead). It closes itself, clearing `item` and
// emitting `dismissed`, on Escape, its close button, Cancel, after each success, and when the
// store does not list the series.
ItemSidePanel {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster
    // The assistant's ask-about button, made with `model` set to the panel's model.
    property Component askAboutButton: null

    objectName: "recurring-edit-side-panel"
    panelWidth: RecurringPanelMetrics.panelWidth

    panel: Component {
        RecurringEditPanelContent {
            // The series' id, set by the side panel.
            property var item

            seriesId: typeof item === "string" ? item : ""
            store: root.store
            toaster: root.toaster
            escapeStack: root.shell.escapeStack
            askAboutButton: root.askAboutButton
            onCloseRequested: root.close()
        }
    }
}
