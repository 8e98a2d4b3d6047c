pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Assistant
import Fenlark.Shell

// Over the page column: the assistant launcher in the bottom-trailing corner, 24 points in,
// stepping aside while a side panel or a toast is showing. Only the launcher takes clicks.
Item {
    id: hostView

    required property SidePanelActivity panels
    required property ToastActivity toasts
    // None: no launcher.
    property AssistantStore assistantStore: null
    required property SlideOverPresenter slideOver
    property string assistantPage: ""
    property bool animates: true

    objectName: "shell-assistant-launcher-host"

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real launcherInset: 24
    }

    AssistantLauncherHost {
        id: launcherHost

        panels: hostView.panels
        toasts: hostView.toasts
        assistantStore: hostView.assistantStore
        slideOver: hostView.slideOver
        assistantPage: hostView.assistantPage
    }

    AssistantLauncher {
        id: launcher

        readonly property bool shown: launcherHost.showsLauncher

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: _metrics.launcherInset
        anchors.bottomMargin: _metrics.launcherInset
        host: launcherHost
        animates: hostView.animates
        visible: opacity > 0
        enabled: shown
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.6

        Behavior on opacity {
            enabled: hostView.animates
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
        Behavior on scale {
            enabled: hostView.animates
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
    }
}
