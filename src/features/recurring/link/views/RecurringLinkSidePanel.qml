pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// A link panel in a side panel of its own beside a page: shown while `item` holds the source
// series' id, built for the series as the store lists it then (a page whose one side panel holds
// several panels places RecurringLinkPanelContent in it instead). It closes itself, clearing
// `item` and emitting `dismissed`, on Escape, its close button, Cancel, after a link, and when the
// store does not list the series.
ItemSidePanel {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster

    objectName: "recurring-link-side-panel"
    panelWidth: RecurringPanelMetrics.panelWidth

    panel: Component {
        RecurringLinkPanelContent {
            // The series' id, set by the side panel.
            property var item

            seriesId: typeof item === "string" ? item : ""
            store: root.store
            toaster: root.toaster
            onCloseRequested: root.close()
        }
    }
}
