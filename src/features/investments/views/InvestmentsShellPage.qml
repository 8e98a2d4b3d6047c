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

    Component.onCompleted: root.model.setShown(true)
    Component.onDestruction: root.model.setShown(false)

    InvestmentsPage {
        anchors.fill: parent
        model: root.model
    }
}
