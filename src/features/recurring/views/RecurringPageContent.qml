pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The recurring page with what it lays over and beside itself: the page, its side panel (a
// series' edit or link panel, one at a time), the stop and category confirmations and the page's
// toast in the bottom-trailing corner.
Item {
    id: root

    required property AuthenticatedShell shell
    required property RecurringPageModel model
    // The assistant's ask-about button for a series' edit panel, made with `model` set.
    property Component askAboutButton: null

    // The window less the open side panel: the list pairs its groups only where the page has the
    // room, not beside a panel that takes it.
    Binding {
        target: root.model
        property: "windowWidth"
        value: root.Window.width - sidePanel.width
        when: root.Window.window !== null
    }

    RecurringPage {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sidePanel.left
        model: root.model
    }

    ItemSidePanel {
        id: sidePanel

        objectName: "recurring-side-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: RecurringMetrics.sidePanelWidth
        onDismissed: root.model.closePanel()

        panel: Component {
            Item {
                id: shown

                // The page's panel as the side panel shows it: {id, mode, seriesId}.
                property var item
                readonly property int mode: shown.item ? shown.item.mode : RecurringPageModel.None
                readonly property string seriesId: shown.item ? shown.item.seriesId : ""

                objectName: "recurring-panel-slot"

                Repeater {
                    model: shown.mode === RecurringPageModel.Edit ? [shown.seriesId] : []

                    RecurringEditPanelContent {
                        required property string modelData

                        width: shown.width
                        height: shown.height
                        seriesId: modelData
                        store: root.model.store
                        toaster: root.model.toaster
                        escapeStack: root.shell.escapeStack
                        askAboutButton: root.askAboutButton
                        onCloseRequested: root.model.closePanel()
                    }
                }

                Repeater {
                    model: shown.mode === RecurringPageModel.Link ? [shown.seriesId] : []

                    RecurringLinkPanelContent {
                        required property string modelData

                        width: shown.width
                        height: shown.height
                        seriesId: modelData
                        store: root.model.store
                        toaster: root.model.toaster
                        onCloseRequested: root.model.closePanel()
                    }
                }
            }
        }
    }

    // A Binding, not a property binding: the side panel's own close (Escape, its close button,
    // the app-wide panel) clears its item, and the page's next panel must still reach it.
    Binding {
        target: sidePanel
        property: "item"
        value: root.model.panelItem
    }

    RecurringConfirmationSheets {
        anchors.fill: parent
        confirmations: root.model.confirmations
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: root.model.toaster
        activity: root.shell.toasts
    }
}
