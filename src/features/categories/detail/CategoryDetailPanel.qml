pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Categories

// The window's category panel: the panel over the category the route carries, closed by its
// close button, Escape, or once the category is deleted.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property CategoryDetailPanels categoryPanels

    readonly property CategoryDetailModel model: root.categoryPanels.categoryDetailModel(root.presenter)

    // Nothing to show when the route carries no category.
    Repeater {
        model: root.model ? [root.model] : []

        CategoryDetailView {
            required property CategoryDetailModel modelData

            width: root.width
            height: root.height
            model: modelData
            escapeStack: root.shell.escapeStack
            shell: root.shell
            tipView: root.shell.tipView("MonthlySpendingPagerTip")
            onCloseRequested: root.presenter.close()
        }
    }

    Connections {
        target: root.model

        function onDismissRequested(): void {
            root.presenter.close();
        }
    }
}
