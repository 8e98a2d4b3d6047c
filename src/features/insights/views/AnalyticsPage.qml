pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The analytics page as the signed-in window shows it: over the household's store and the
// shared month, its actions in the header.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property AnalyticsPageModel model: AnalyticsPages.make(root.shell, root.stores, root)

    objectName: "shell-analytics-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    AnalyticsPageContent {
        id: content

        anchors.fill: parent
        model: root.model
    }

    // The trends tab in the column's place for it, made afresh each time the tab is chosen.
    OptionalChild {
        parent: content.trendsSlot
        active: root.model.tab === AnalyticsTab.Trends

        delegate: TrendsTab {
            id: trends

            width: content.trendsSlot.width
            feed: root.model.makeTrendsTab(trends)
        }
    }

    AnalyticsPageHeaderActions {
        key: root.shell.headerActions
        model: root.model
    }
}
