pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The cash-flow page as the signed-in window shows it: over the household's stores and the
// shared month, its month navigator in the header, two columns in a window 1280 points wide or
// more. Without the household's stores it draws nothing.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property CashFlowPageModel model: CashFlowPages.make(root.shell, root.stores, root)

    objectName: "shell-cash-flow-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: {
        if (root.model)
            root.model.setShown(root.visible);
    }
    onVisibleChanged: {
        if (root.model)
            root.model.setShown(root.visible);
    }
    Component.onDestruction: {
        if (root.model)
            root.model.setShown(false);
    }

    Binding {
        target: root.model
        property: "windowWidth"
        value: root.shell.windowWidth
        when: root.model !== null
    }

    // One column with a model, none without.
    OptionalChild {
        active: root.model !== null

        CashFlowPageContent {
            width: root.width
            height: root.height
            model: root.model
        }
    }

    // No header of its own without a model.
    CashFlowPageHeaderActions {
        key: root.model ? root.shell.headerActions : null
        model: root.model
    }
}
