pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// The hidden Escape button of a shown panel: its token goes on the stack while it exists, and
// only the newest token's Escape is live, so the panel shown last closes first.
Item {
    id: root

    required property EscapeStack stack
    property bool active: true

    signal escaped()

    width: 0
    height: 0
    visible: false

    QtObject {
        id: _private

        property int token: 0
    }

    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: root.active && _private.token !== 0 && root.stack.newest === _private.token
        onActivated: root.escaped()
    }

    function sync(): void {
        // A handler that comes back is a new one, on top.
        if (root.active && _private.token === 0) {
            _private.token = root.stack.newToken();
            root.stack.push(_private.token);
        } else if (!root.active && _private.token !== 0) {
            root.stack.remove(_private.token);
            _private.token = 0;
        }
    }

    onActiveChanged: sync()
    Component.onCompleted: sync()
    Component.onDestruction: {
        if (root.stack)
            root.stack.remove(_private.token);
    }
}
