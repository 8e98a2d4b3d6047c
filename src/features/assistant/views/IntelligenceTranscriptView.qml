pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The thread's items in server order, with the empty state above and the pending bubble, the
// live row and the slow note below. It keeps the newest content in view unless the user drags
// or wheels away from the bottom.
Flickable {
    id: list

    required property IntelligencePanelModel panel
    readonly property IntelligenceTranscript transcript: list.panel.transcript
    // Near the bottom: what following the newest content means.
    readonly property bool nearBottom: list.contentHeight - IntelligenceMetrics.nearBottomSlack
                                       <= list.contentY + list.height

    objectName: "intelligenceTranscript"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * IntelligenceMetrics.transcriptInset

    Column {
        id: column

        x: IntelligenceMetrics.transcriptInset
        y: IntelligenceMetrics.transcriptInset
        width: list.width - 2 * IntelligenceMetrics.transcriptInset
        spacing: IntelligenceMetrics.transcriptSpacing

        IntelligenceEmptyState {
            width: column.width
            visible: list.transcript.values.showsEmptyState
            panel: list.panel
        }

        Repeater {
            id: rows

            model: list.panel.rows

            IntelligenceTranscriptRowView {
                width: column.width
                panel: list.panel
            }
        }

        IntelligenceUserBubble {
            width: column.width
            visible: list.transcript.values.showsPendingBubble
            text: list.transcript.values.pendingText
        }

        IntelligenceLiveSteps {
            width: column.width
            visible: list.transcript.values.liveRow !== IntelligencePanel.NoLiveRow
            steps: list.transcript.values.liveSteps
            line: list.transcript.values.liveLine
        }

        Text {
            objectName: "intelligenceSlowNote"
            width: column.width
            visible: list.transcript.values.showsSlowNote
            text: list.transcript.values.slowNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    // Dragged or wheeled by the user: following stops until they come back near the bottom.
    onMovementStarted: list.panel.scrolled(list.nearBottom, true)
    onMovementEnded: list.panel.scrolled(list.nearBottom, true)
    onNearBottomChanged: list.panel.scrolled(list.nearBottom, list.moving)
    onContentHeightChanged: _private.follow(false)

    WheelHandler {
        onWheel: list.panel.scrolled(list.nearBottom, true)
    }

    Connections {
        target: list.transcript

        function onChanged() {
            _private.follow(true)
        }
    }

    QtObject {
        id: _private

        property string lastKey: ""

        function follow(keyed: bool) {
            const values = list.transcript.values
            if (keyed && values.key === _private.lastKey)
                return
            _private.lastKey = values.key
            if (!values.followsBottom)
                return
            scrollSoon.restart()
        }

        function scroll() {
            const target = list.transcript.values.scrollTarget
            const index = target.length > 0 ? list.panel.rowOf(target) : -1
            const item = index >= 0 ? rows.itemAt(index) : null
            const bottom = Math.max(0, list.contentHeight - list.height)
            list.contentY = item ? Math.min(bottom, Math.max(0, column.y + item.y)) : bottom
        }
    }

    // Once the rows have taken their sizes.
    Timer {
        id: scrollSoon

        interval: 0
        running: true
        onTriggered: _private.scroll()
    }
}
