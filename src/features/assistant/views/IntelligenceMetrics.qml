pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points) of the assistant panel's views, so that no view carries its own numbers.
QtObject {
    // transcript
    readonly property real transcriptInset: 20
    readonly property real transcriptSpacing: 16
    readonly property real nearBottomSlack: 60
    // rows come in from this far below and leave the same way, and the list's changes run
    // this long (ms, ease-out)
    readonly property real rowShift: 8
    readonly property int transcriptDuration: 300
    // the slow note fades in and out this long (ms, ease-out)
    readonly property int slowNoteDuration: 250
    readonly property real reasonWidth: 220
    readonly property real nextWidth: 120
    readonly property real toggleCardInset: 18
    readonly property real toggleCardMinHeight: 56
    // a sub-view slides in by this much while it fades in, on this spring (seconds, fraction)
    readonly property real subviewShift: 28
    readonly property real subviewResponse: 0.28
    readonly property real subviewDampingFraction: 0.85
    readonly property real replySpacing: 8
    readonly property real suggestionsTopGap: 2
    // composer
    readonly property real composerInsetH: 16
    readonly property real composerInsetTop: 10
    readonly property real composerInsetBottom: 8
    readonly property real composerRadius: 24
    readonly property real composerLeading: 10
    readonly property real composerTrailing: 6
    readonly property real composerVertical: 6
    readonly property real fieldLeading: 6
    readonly property real fieldVertical: 7
    readonly property real sendSize: 34
    readonly property real dimmedOpacity: 0.35
    readonly property int composerMaxLines: 6
    // bubbles, chips and cards
    readonly property real bubbleLeadingGap: 48
    readonly property real bubbleInsetH: 16
    readonly property real bubbleInsetV: 11
    readonly property real bubbleRadius: 22
    readonly property real bubbleFillOpacity: 0.18
    readonly property real chipInsetH: 14
    readonly property real chipInsetV: 9
    readonly property real suggestionInsetH: 13
    readonly property real suggestionInsetV: 8
    readonly property real disabledChipOpacity: 0.5
    readonly property real cardInset: 14
    readonly property real cardInsetV: 12
    readonly property real cardRowInsetV: 8
    readonly property real applyInsetV: 10
    readonly property real dismissInsetH: 14
    readonly property real undoInsetH: 12
    readonly property real undoInsetV: 6
    readonly property real stepMarkWidth: 24
    readonly property real stepMarkSize: 11
    readonly property real thinkingDotSize: 6
    // charts
    readonly property real chartHeight: 160
    readonly property real chartAxisGap: 6
    readonly property real chartYAxisWidth: 44
    readonly property real chartXAxisHeight: 18
    readonly property real legendDot: 7
    readonly property real legendSpacing: 10
    readonly property real barTrackHeight: 6
    readonly property real barListSpacing: 9
    readonly property real lineWidth: 2
    readonly property real symbolSize: 14
    readonly property real barCorner: 3
    readonly property real gridLineWidth: 0.5
    readonly property real gridDash: 3
    // notices
    readonly property real noticeInsetH: 32
    readonly property real dotSize: 8
    readonly property real dotOffset: 2
    readonly property int revealLoadingDelay: 350
}
