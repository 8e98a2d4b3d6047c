pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Assistant

// The conversation: the transcript over the composer.
Item {
    id: view

    required property IntelligencePanelModel panel

    IntelligenceTranscriptView {
        id: transcript

        anchors.top: parent.top
        anchors.bottom: composer.top
        width: view.width
        panel: view.panel
    }

    IntelligenceComposerView {
        id: composer

        anchors.bottom: parent.bottom
        width: view.width
        panel: view.panel
    }
}
