pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// The assistant's launcher over a window's page column, while the window has an assistant.
Item {
    id: overlay

    required property AuthenticatedShell shell
    property bool animates: true

    readonly property IntelligenceStore intelligence: overlay.shell.windowObject("intelligence") as IntelligenceStore

    IntelligenceLauncherHostView {
        anchors.fill: parent
        visible: overlay.intelligence !== null
        panels: overlay.shell.panels
        toasts: overlay.shell.toasts
        intelligence: overlay.intelligence
        slideOver: overlay.shell.slideOver
        intelligencePage: overlay.shell.assistantPageSlug
        animates: overlay.animates
    }
}
