pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Assistant

// The conversation: the transcript over the composer. The page keys scroll the transcript from
// the question field and from whatever else in it holds the focus.
Item {
    id: view

    required property AssistantPanelModel panel

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown)
            return
        transcript.page(event.key === Qt.Key_PageUp ? -1 : 1)
        event.accepted = true
    }

    AssistantTranscriptView {
        id: transcript

        anchors.top: parent.top
        anchors.bottom: composer.top
        width: view.width
        panel: view.panel
    }

    AssistantComposerView {
        id: composer

        anchors.bottom: parent.bottom
        width: view.width
        panel: view.panel
        onPageRequested: direction => transcript.page(direction)
    }
}
