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

        Item {
            id: editorScreen

            readonly property SlideOverPresenter presenter: root.model.transactionPresenter
            readonly property var panelView: {
                const given = root.shell ? root.shell.panelUrls[editorScreen.presenter.routeKind] ?? null : null;
                return typeof given === "string" ? Qt.createComponent(given) : given;
            }

            width: root.width
            height: root.height

            Component.onCompleted: {
                if (editorScreen.panelView === null)
                    return;
                const made = editorScreen.panelView.createObject(editorScreen, Object.assign({
                    shell: root.shell,
                    presenter: editorScreen.presenter,
                    width: Qt.binding(() => editorScreen.width),
                    height: Qt.binding(() => editorScreen.height)
                }, root.shell ? root.shell.panelServices(editorScreen.presenter.routeKind) : {}));
                // Only the transaction editor offers the assistant's button.
                if (made && "closesOuter" in made) {
                    made.closesOuter = true;
                    made.outerCloseRequested.connect(root.detailCloseRequested);
                }
            }

            PlaceholderPanel {
                anchors.fill: parent
                visible: editorScreen.panelView === null
                title: editorScreen.presenter.routeTitle
                onCloseRequested: root.model.closeEditor()
            }
        }
    }
}
