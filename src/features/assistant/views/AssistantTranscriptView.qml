pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The thread's items in server order, with the empty state above and the pending bubble, the
// live row and the slow note below. It keeps the newest content in view unless the user drags,
// wheels or pages away from the bottom; page() moves it a page, for the page keys.
Flickable {
    id: list

    required property AssistantPanelModel panel
    readonly property AssistantTranscript transcript: list.panel.transcript
    // Near the bottom: what following the newest content means.
    readonly property bool nearBottom: list.contentHeight - AssistantMetrics.nearBottomSlack
                                       <= list.contentY + list.height

    objectName: "intelligenceTranscript"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * AssistantMetrics.transcriptInset

    Column {
        id: column

        x: AssistantMetrics.transcriptInset
        y: AssistantMetrics.transcriptInset
        width: list.width - 2 * AssistantMetrics.transcriptInset
        spacing: AssistantMetrics.transcriptSpacing

        AssistantEmptyState {
            width: column.width
            visible: list.transcript.values.showsEmptyState
            panel: list.panel
        }

        // A list, not a repeater, so that a row that goes can still fade out. It is as tall as
        // its rows, so it makes every row at once and the transcript scrolls as one page; with
        // no rows it takes no room, though rows that leave still draw where they were.
        Item {
            id: rowsBox

            width: column.width
            height: rows.contentHeight

            ListView {
                id: rows

                objectName: "intelligenceTranscriptRows"
                width: rowsBox.width
                // Never empty: a list with no height makes no rows.
                height: Math.max(1, rows.contentHeight)
                interactive: false
                currentIndex: -1
                spacing: AssistantMetrics.transcriptSpacing
                model: list.panel.rows

                delegate: AssistantTranscriptRowView {
                    id: rowView

                    width: rows.width
                    panel: list.panel

                    // The list keeps a row that goes until it has faded out where it stood.
                    // A remove transition would not do: this list is as tall as its rows, and
                    // it runs none for rows left outside it once it shrinks, nor when it empties.
                    ListView.onRemove: {
                        rowView.ListView.delayRemove = true
                        leave.start()
                    }

                    SequentialAnimation {
                        id: leave

                        NumberAnimation {
                            target: rowView
                            property: "leaving"
                            to: 1
                            duration: _private.rowDuration
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: Kit.easeOut
                        }
                        PropertyAction {
                            target: rowView
                            property: "ListView.delayRemove"
                            value: false
                        }
                    }
                }

                // A row comes in from a little below while it fades in, and leaves the same way.
                add: Transition {
                    NumberAnimation {
                        property: "entering"
                        from: 1
                        to: 0
                        duration: _private.rowDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Kit.easeOut
                    }
                }
                displaced: Transition {
                    NumberAnimation {
                        property: "y"
                        duration: _private.rowDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Kit.easeOut
                    }
                    // A row displaced while it came in still ends in place.
                    NumberAnimation {
                        property: "entering"
                        to: 0
                        duration: _private.rowDuration
                    }
                }
            }
        }

        AssistantUserBubble {
            width: column.width
            visible: list.transcript.values.showsPendingBubble
            text: list.transcript.values.pendingText
        }

        // The live row and the slow note fade in and out where they stand; each is drawn only
        // while some of it shows.
        AssistantLiveSteps {
            id: liveRow

            readonly property bool shown: list.transcript.values.liveRow !== AssistantPanel.NoLiveRow

            width: column.width
            opacity: liveRow.shown ? 1 : 0
            visible: liveRow.opacity > 0
            steps: list.transcript.values.liveSteps
            line: list.transcript.values.liveLine

            Behavior on opacity {
                enabled: _private.rowDuration > 0

                NumberAnimation {
                    duration: _private.rowDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Kit.easeOut
                }
            }
        }

        Text {
            id: slowNote

            readonly property bool shown: list.transcript.values.showsSlowNote

            objectName: "intelligenceSlowNote"
            width: column.width
            opacity: slowNote.shown ? 1 : 0
            visible: slowNote.opacity > 0
            text: list.transcript.values.slowNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)

            Behavior on opacity {
                enabled: _private.noteDuration > 0

                NumberAnimation {
                    duration: _private.noteDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Kit.easeOut
                }
            }
        }
    }

    // A page up (-1) or down (+1), as the page keys move it: the user's own move, like a drag.
    function page(direction: int): void {
        const bottom = Math.max(0, list.contentHeight - list.height)
        const step = Math.max(list.height - AssistantMetrics.nearBottomSlack, list.height / 2)
        const to = Math.min(bottom, Math.max(0, list.contentY + direction * step))
        glide.stop()
        _private.paging = true
        if (_private.rowDuration === 0 || Math.abs(to - list.contentY) < 0.5) {
            list.contentY = to
            _private.paging = false
            list.panel.scrolled(list.nearBottom, true)
            return
        }
        glide.from = list.contentY
        glide.to = to
        glide.start()
    }

    // Dragged or wheeled by the user (the list's own wheel: a handler here would take the wheel
    // from it): following stops until they come back near the bottom, and a scroll of ours
    // under way gives way to theirs.
    onMovementStarted: {
        glide.stop()
        _private.paging = false
        list.panel.scrolled(list.nearBottom, true)
    }
    onMovementEnded: list.panel.scrolled(list.nearBottom, true)
    onNearBottomChanged: list.panel.scrolled(list.nearBottom, list.moving || _private.paging)
    onContentHeightChanged: _private.follow(false)

    // The transcript's own scroll: to the bottom, or to a new reply's top.
    NumberAnimation {
        id: glide

        objectName: "intelligenceTranscriptGlide"
        target: list
        property: "contentY"
        duration: _private.rowDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeOut
        onFinished: {
            if (!_private.paging)
                return
            _private.paging = false
            list.panel.scrolled(list.nearBottom, true)
        }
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
        // A page of the user's under way.
        property bool paging: false
        // The first place is taken at once; later ones are glided to.
        property bool placed: false
        readonly property int rowDuration: Theme.reduceMotion ? 0 : AssistantMetrics.transcriptDuration * Kit.motionScale
        readonly property int noteDuration: Theme.reduceMotion ? 0 : AssistantMetrics.slowNoteDuration * Kit.motionScale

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
            // The list places its rows at its next polish; their places are needed now.
            rows.forceLayout()
            const target = list.transcript.values.scrollTarget
            const index = target.length > 0 ? list.panel.rowOf(target) : -1
            const item = index >= 0 ? rows.itemAtIndex(index) : null
            const bottom = Math.max(0, list.contentHeight - list.height)
            const top = item ? column.y + rowsBox.y + item.y - rows.contentY : 0
            const to = item ? Math.min(bottom, Math.max(0, top)) : bottom
            glide.stop()
            if (!_private.placed || _private.rowDuration === 0 || Math.abs(to - list.contentY) < 0.5) {
                _private.placed = true
                list.contentY = to
                return
            }
            glide.from = list.contentY
            glide.to = to
            glide.start()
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
