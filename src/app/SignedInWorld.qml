pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// The signed-in window: the shell's view with the pages the features registered. The root view
// loads it by address when someone is signed in, so that its views are compiled then and not
// before the welcome screen's first frame.
Item {
    id: world

    // The signed-in window's state; null while it is being taken down.
    property AuthenticatedShell shell: null
    // The service's contact page, behind the account menu's Support.
    property url supportUrl

    WindowShellView {
        anchors.fill: parent
        shell: world.shell
        supportUrl: world.supportUrl
    }
}
