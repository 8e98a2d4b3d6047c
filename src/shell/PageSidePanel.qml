pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// A page's own side panel: a column at the page's trailing edge, shown while `isPresented`.
// It counts as an open panel for the window, closes with Escape in newest-first order, and
// closes itself when the app-wide side panel brings a slot forward. The page anchors it to its
// right edge and lays its content out beside it.
Item {
    id: root

    required property AuthenticatedShell shell
    property bool isPresented: false
    property int panelWidth: 520
    // The panel's items; they fill the column.
    default property alias content: column.content

    // Each time the panel closes, however it was closed.
    signal dismissed()

    function close(): void {
        root.isPresented = false;
    }

    width: isPresented ? panelWidth : 0
    clip: true

    Behavior on width {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 300 * Kit.motionScale; easing.type: Easing.InOutQuad }
    }

    QtObject {
        id: _private

        readonly property int token: root.shell.escapeStack.newToken()
        property bool wasPresented: false
        property bool completed: false
    }

    onIsPresentedChanged: {
        // The shell may go first when the whole window is torn down.
        if (root.shell)
            root.shell.panels.registerPanel(_private.token, root.isPresented);
        if (_private.wasPresented && !root.isPresented)
            root.dismissed();
        _private.wasPresented = root.isPresented;
    }

    // A page the window hides closes its panel, as leaving the page always has; a page made
    // hidden, to be shown when done, has not been left.
    onVisibleChanged: {
        if (!root.visible && _private.completed)
            root.close();
    }

    Component.onCompleted: {
        _private.completed = true;
        _private.wasPresented = root.isPresented;
        root.shell.panels.registerPanel(_private.token, root.isPresented);
    }
    Component.onDestruction: {
        if (root.shell)
            root.shell.panels.removePanel(_private.token);
    }

    Connections {
        target: root.shell.panels

        function onGlobalSidePanelOpened(): void {
            root.close();
        }
    }

    SidePanelColumn {
        id: column

        anchors.right: parent.right
        width: root.panelWidth
        height: parent.height
        visible: root.isPresented
        escapeStack: root.shell.escapeStack
        panelWidth: root.panelWidth
        isActive: root.isPresented
        onCloseRequested: root.close()
    }
}
