pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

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
    // the focus chip: its insets, and its remove button's frame, click reach and glyph
    readonly property real focusChipLeading: 10
    readonly property real focusChipTrailing: 3
    readonly property real focusChipInsetV: 2
    readonly property real focusRemoveFrame: 22
    readonly property real focusRemoveInset: 11
    readonly property real focusRemoveSymbol: 10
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
    // the thinking row: the dots' frame, the text's highlight and the cross-fade of a new text (ms)
    readonly property real thinkingDotsWidth: 24
    readonly property real thinkingDotsHeight: 18
    readonly property real shimmerBandOpacity: 0.9
    readonly property int thinkingFadeDuration: 250
    readonly property real reminderBellSize: 15
    readonly property real linkArrowSize: 13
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
    // the introduction: its page, which comes in from this far below (ms, ease-out), its footer,
    // its page dots and its buttons
    readonly property real onboardingInset: 24
    readonly property real onboardingShift: 8
    readonly property int onboardingDuration: 250
    readonly property real onboardingSymbolSize: 28
    readonly property real onboardingFooterInsetH: 20
    readonly property real onboardingFooterInsetV: 16
    readonly property real onboardingFooterSpacing: 14
    readonly property real onboardingDotSize: 6
    readonly property real onboardingActiveDotWidth: 16
    readonly property real onboardingQuietInsetH: 12
    readonly property real onboardingNextInsetH: 22
    readonly property real onboardingInsetV: 10
    readonly property real onboardingTurnOnInsetV: 12
    readonly property real onboardingBusyOpacity: 0.6
    // notices
    readonly property real noticeInsetH: 32
    readonly property real dotSize: 8
    readonly property real dotOffset: 2
    readonly property int revealLoadingDelay: 350
}
