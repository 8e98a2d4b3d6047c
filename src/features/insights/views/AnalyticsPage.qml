pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Insights

// The analytics page as the signed-in window shows it: over the household's store and the
// shared month, its actions in the header. The trends tab stands in until it is built.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property AnalyticsPageModel model: AnalyticsPages.make(root.shell, root.stores, root)

    objectName: "shell-analytics-page"

    Component.onCompleted: root.model.setShown(true)
    Component.onDestruction: root.model.setShown(false)

    AnalyticsPageContent {
        id: content

        anchors.fill: parent
        model: root.model
    }

    // The trends tab's stand-in, in the column's place for it.
    PlaceholderPage {
        parent: content.trendsSlot
        anchors.fill: parent
        shell: root.shell
        stores: root.stores
    }

    AnalyticsPageHeaderActions {
        key: root.shell.headerActions
        model: root.model
    }
}
