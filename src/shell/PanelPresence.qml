pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// What makes a panel a page draws itself count as one for the window: it is registered as open
// while shown (the assistant's button steps aside), Escape closes it newest panel first, and the
// app-wide side panel closes it when it opens, so two panels never stack over the page.
Item {
    id: root

    required property AuthenticatedShell shell
    required property bool isShown

    signal closeRequested()

    width: 0
    height: 0
    visible: false

    QtObject {
        id: _private

        readonly property int token: root.shell.escapeStack.newToken()
    }

    onIsShownChanged: {
        // The shell may go first when the whole window is torn down.
        if (root.shell)
            root.shell.panels.registerPanel(_private.token, root.isShown);
    }
    Component.onCompleted: root.shell.panels.registerPanel(_private.token, root.isShown)

    // Hidden itself: the page it is on tells. A page the window hides closes its panel, as
    // leaving the page always has.
    Connections {
        target: root.parent

        function onVisibleChanged(): void {
            if (root.isShown && root.parent && !root.parent.visible)
                root.closeRequested();
        }
    }
    Component.onDestruction: {
        if (root.shell)
            root.shell.panels.removePanel(_private.token);
    }

    EscapeHandler {
        stack: root.shell.escapeStack
        active: root.isShown
        onEscaped: root.closeRequested()
    }

    Connections {
        target: root.shell.panels

        function onGlobalSidePanelOpened(): void {
            if (root.isShown)
                root.closeRequested();
        }
    }
}
