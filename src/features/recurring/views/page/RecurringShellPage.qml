pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The recurring page as the signed-in window shows it: the page over the household's store, its
// side panel (a series' edit or link panel) and its toast in the bottom-trailing corner. The
// panel's and the dialogs' places are named for the views that fill them.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property RecurringPageModel model: RecurringPages.make(root.shell, root.stores, root)

    objectName: "shell-recurring-page"

    Component.onCompleted: root.model.setShown(true)
    Component.onDestruction: root.model.setShown(false)

    Binding {
        target: root.model
        property: "windowWidth"
        value: root.Window.width
        when: root.Window.window !== null
    }

    RecurringPage {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sidePanel.left
        model: root.model
    }

    PageSidePanel {
        id: sidePanel

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: RecurringMetrics.sidePanelWidth
        onDismissed: root.model.closePanel()

        Item {
            objectName: "recurring-panel-slot"
            width: sidePanel.panelWidth
            height: sidePanel.height
        }
    }

    // A Binding, not a property binding: the column's own close (Escape, another panel) writes
    // isPresented, and the page's panel must still open it afterwards.
    Binding {
        target: sidePanel
        property: "isPresented"
        value: root.model.panelMode !== RecurringPageModel.None
    }

    Item {
        objectName: "recurring-dialogs-slot"
        anchors.fill: parent
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: root.model.toaster
        activity: root.shell.toasts
    }
}
