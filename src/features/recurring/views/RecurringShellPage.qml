pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The recurring page as the signed-in window shows it: over the household's store, with its
// side panel, its confirmations and its toast.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property RecurringPageModel model: RecurringPages.make(root.shell, root.stores, root)

    objectName: "shell-recurring-page"

    Component.onCompleted: root.model.setShown(true)
    Component.onDestruction: root.model.setShown(false)

    RecurringPageContent {
        anchors.fill: parent
        shell: root.shell
        model: root.model
    }
}
