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

        SlideOverRoutePanel {
            width: root.width
            height: root.height
            presenter: root.model.slideOver
            shell: root.shell
            onCloseRequested: root.model.closePanel()
        }
    }
}
