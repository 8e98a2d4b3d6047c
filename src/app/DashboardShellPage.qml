pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App
import Fenlark.Dashboard
import Fenlark.Shell

// The dashboard as the signed-in window shows it: the page over the household's page stores,
// its navigation handed to the window, its bank-sync pill offered to the header band.
Item {
    id: root

    required property MacAuthenticatedShell shell
    required property SessionPageStores stores

    readonly property DashboardPageParts parts: DashboardPages.make(root.shell, root.stores, root)
    readonly property Item headerAccessory: page.headerAccessory

    objectName: "shell-dashboard-page"

    MacDashboardPage {
        id: page

        anchors.fill: parent
        pageModel: root.parts.pageModel
        syncPill: root.parts.syncPill
    }
}
