pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Assistant
import Fenlark.Shell

// The assistant's launcher over a window's page column, while the window has an assistant.
Item {
    id: overlay

    required property AuthenticatedShell shell
    // Provided by the assistant's registration.
    required property AssistantStore assistantStore
    property bool animates: true

    // The window's shell goes before its views when the person signs out.
    AssistantLauncherHostView {
        anchors.fill: parent
        visible: overlay.assistantStore !== null && overlay.shell !== null
        panels: overlay.shell ? overlay.shell.panels : null
        toasts: overlay.shell ? overlay.shell.toasts : null
        assistantStore: overlay.assistantStore
        slideOver: overlay.shell ? overlay.shell.slideOver : null
        assistantPage: overlay.shell ? overlay.shell.assistantPageSlug : ""
        animates: overlay.animates
    }
}
