pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The thread's items in server order, with the empty state above and the pending bubble, the
// live row and the slow note below. It keeps the newest content in view unless the user drags
// or wheels away from the bottom.
ListView {
    id: list

    required property IntelligencePanelModel panel
    readonly property IntelligenceTranscript transcript: list.panel.transcript

    objectName: "intelligenceTranscript"
    clip: true
    spacing: IntelligenceMetrics.transcriptSpacing
    topMargin: IntelligenceMetrics.transcriptInset
    bottomMargin: IntelligenceMetrics.transcriptInset
    boundsBehavior: Flickable.StopAtBounds
    model: list.panel.rows

    header: Item {
        width: list.width
        height: list.transcript.values.showsEmptyState ? empty.height + IntelligenceMetrics.transcriptSpacing : 0

        IntelligenceEmptyState {
            id: empty

            x: IntelligenceMetrics.transcriptInset
            width: list.width - 2 * IntelligenceMetrics.transcriptInset
            visible: list.transcript.values.showsEmptyState
            panel: list.panel
        }
    }

    delegate: IntelligenceTranscriptRowView {
        x: IntelligenceMetrics.transcriptInset
        width: list.width - 2 * IntelligenceMetrics.transcriptInset
        panel: list.panel
    }

    footer: Column {
        x: IntelligenceMetrics.transcriptInset
        width: list.width - 2 * IntelligenceMetrics.transcriptInset
        topPadding: list.count > 0 ? IntelligenceMetrics.transcriptSpacing : 0
        spacing: IntelligenceMetrics.transcriptSpacing

        IntelligenceUserBubble {
            width: parent.width
            visible: list.transcript.values.showsPendingBubble
            text: list.transcript.values.pendingText
        }

        IntelligenceLiveSteps {
            width: parent.width
            visible: list.transcript.values.liveRow !== IntelligencePanel.NoLiveRow
            steps: list.transcript.values.liveSteps
            line: list.transcript.values.liveLine
        }

        Text {
            objectName: "intelligenceSlowNote"
            width: parent.width
            visible: list.transcript.values.showsSlowNote
            text: list.transcript.values.slowNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    // Dragged or wheeled by the user: following stops until they come back near the bottom.
    readonly property bool nearBottom: list.contentHeight - IntelligenceMetrics.nearBottomSlack
                                       <= list.contentY + list.height + list.originY
    onMovementStarted: list.panel.scrolled(list.nearBottom, true)
    onMovementEnded: list.panel.scrolled(list.nearBottom, true)
    onNearBottomChanged: list.panel.scrolled(list.nearBottom, list.moving)

    WheelHandler {
        onWheel: list.panel.scrolled(list.nearBottom, true)
    }

    Connections {
        target: list.transcript

        function onChanged() {
            _private.follow()
        }
    }

    QtObject {
        id: _private

        property string lastKey: ""

        function follow() {
            const values = list.transcript.values
            if (values.key === _private.lastKey)
                return
            _private.lastKey = values.key
            if (!values.followsBottom)
                return
            Qt.callLater(_private.scroll)
        }

        function scroll() {
            const target = list.transcript.values.scrollTarget
            const index = target.length > 0 ? list.panel.rowOf(target) : -1
            if (index >= 0)
                list.positionViewAtIndex(index, ListView.Beginning)
            else
                list.positionViewAtEnd()
        }
    }

    Component.onCompleted: list.positionViewAtEnd()
}
