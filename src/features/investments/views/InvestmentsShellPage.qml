pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Investments

// The investments page as the signed-in window shows it: the page over the household's
// investments store.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property InvestmentsPageModel model: InvestmentsPages.make(root.shell, root.stores, root)

    objectName: "shell-investments-page"

    Component.onCompleted: {
        if (root.model)
            root.model.setShown(true);
    }
    Component.onDestruction: {
        if (root.model)
            root.model.setShown(false);
    }

    Loader {
        anchors.fill: parent
        active: root.model !== null
        sourceComponent: InvestmentsPage {
            model: root.model
        }
    }
}
