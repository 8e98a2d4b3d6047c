pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Savings

// The savings page as the signed-in window shows it: over the household's savings store, with
// its delete confirmation and its toast.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property SavingsPageModel model: SavingsPages.make(root.shell, root.stores, root)

    objectName: "shell-savings-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    SavingsPage {
        anchors.fill: parent
        model: root.model
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: root.model.toaster
        activity: root.shell.toasts
    }
}
