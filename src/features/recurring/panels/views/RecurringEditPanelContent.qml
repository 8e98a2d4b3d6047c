pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The edit panel of one series as a side panel's content: built for the series as the store lists
// it once `seriesId` is set, and made afresh for another series. It asks to close on its close
// button, Cancel, after each success, and when the store does not list the series.
RecurringPanelContent {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster
    required property EscapeStack escapeStack
    // Empty until the page names the series.
    required property string seriesId
    // The assistant's ask-about button, made with `model` set to the panel's model.
    property Component askAboutButton: null

    panelModel: host.model
    isMissing: host.isMissing
    panel: Item {
        id: shown

        required property RecurringEditPanelModel modelData

        width: root.width
        height: root.height

        RecurringEditPanel {
            anchors.fill: parent
            model: shown.modelData
            escapeStack: root.escapeStack
            askAboutButton: root.askAboutButton
            onCloseRequested: root.closeRequested()
        }
    }

    RecurringEditPanelHost {
        id: host

        store: root.store
        toaster: root.toaster
        seriesId: root.seriesId
    }
}
