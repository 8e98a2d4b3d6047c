pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The link panel of one series as a side panel's content: built for the series as the store lists
// it once `seriesId` is set. It asks to close on its close button, Cancel, after a link, and when
// the store does not list the series.
RecurringPanelContent {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster
    // Empty until the page names the series.
    required property string seriesId

    objectName: "recurring-link-panel-content"
    panelModel: host.model
    isMissing: host.isMissing
    panel: RecurringLinkPanel {
        required property RecurringLinkPanelModel modelData

        width: root.width
        height: root.height
        model: modelData
        onCloseRequested: root.closeRequested()
    }

    RecurringLinkPanelHost {
        id: host

        store: root.store
        toaster: root.toaster
        seriesId: root.seriesId
    }
}
