pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// The debt page as the signed-in window shows it: the page over the household's debt store and
// plan feed, its plan settings button in the header and its toast.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property DebtPageModel model: DebtPages.make(root.shell, root.stores, root)

    objectName: "shell-debt-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    DebtPage {
        anchors.fill: parent
        model: root.model
    }

    DebtHeaderActions {
        key: root.shell.headerActions
        model: root.model
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: root.model.toaster
        activity: root.shell.toasts
    }
}
