pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories

// The content of the editor column over the category panel: the window's transaction editor
// made on the panel's own presenter, which it closes by clearing that presenter's route; the
// stand-in where the window has no editor view.
Rectangle {
    id: root

    required property CategoryDetailModel model
    // The window's shell, which has the editor's view and services; without one the stand-in shows.
    property AuthenticatedShell shell: null

    // Asking the assistant about the edited transaction closes the whole category panel.
    signal detailCloseRequested()

    objectName: "category-transaction-editor"
    color: Theme.background

    // Keyed by the route, so that another transaction gets an editor of its own.
    Repeater {
        model: root.model.transactionPresenter.hasRoute ? [root.model.transactionPresenter.routeId] : []

        SlideOverRoutePanel {
            width: root.width
            height: root.height
            presenter: root.model.transactionPresenter
            shell: root.shell
            passesOuterClose: true
            onCloseRequested: root.model.closeEditor()
            onOuterCloseRequested: root.detailCloseRequested()
        }
    }
}
