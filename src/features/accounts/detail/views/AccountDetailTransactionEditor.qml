pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Accounts.Detail

// The window's transaction editor in the screen's side panel, made on the screen's own
// presenter from the view the window registered for the route's kind; the editor closes itself
// by clearing that presenter's route. The panel's Escape closes it first, back to the screen.
Item {
    id: root

    required property AccountDetailScreenModel model
    required property AuthenticatedShell shell

    objectName: "accounts-detail-transaction-editor"

    // Keyed by the route, so that another transaction gets an editor of its own.
    Repeater {
        model: root.model.slideOver.hasRoute ? [root.model.slideOver.routeId] : []

        Item {
            id: editorScreen

            readonly property SlideOverPresenter presenter: root.model.slideOver
            readonly property var panelView: {
                const given = root.shell.panelUrls[editorScreen.presenter.routeKind] ?? null;
                return typeof given === "string" ? Qt.createComponent(given) : given;
            }

            width: root.width
            height: root.height

            Component.onCompleted: {
                if (editorScreen.panelView === null)
                    return;
                editorScreen.panelView.createObject(editorScreen, Object.assign({
                    shell: root.shell,
                    presenter: editorScreen.presenter,
                    width: Qt.binding(() => editorScreen.width),
                    height: Qt.binding(() => editorScreen.height)
                }, root.shell.panelServices(editorScreen.presenter.routeKind)));
            }

            PlaceholderPanel {
                anchors.fill: parent
                visible: editorScreen.panelView === null
                title: editorScreen.presenter.routeTitle
                onCloseRequested: root.model.closePanel()
            }
        }
    }
}
