pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points) and timings (milliseconds) of the recurring page's frame, so that no view
// carries its own numbers. Font sizes are drawn sizes; the figure face is asked for at the size
// divided by the display scale.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1200
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 16
    readonly property real pageBottomInset: 112
    readonly property real stateVerticalPadding: 64
    readonly property real failureSpacing: 12
    readonly property real stateTextSize: 14
    readonly property real retrySize: 13
    readonly property real emptyHorizontalPadding: 16
    readonly property real detectionsTopPadding: 12
    readonly property real filterBarTopPadding: 16
    readonly property real filterBarSpacing: 12
    readonly property real calendarTopPadding: 16
    readonly property real sidePanelWidth: 520

    // hero
    readonly property real heroSpacing: 14
    readonly property real heroStatsSpacing: 16
    readonly property real legendSpacing: 16
    readonly property real legendLineSpacing: 4
    readonly property real legendTextSize: 13
    readonly property real legendEntrySpacing: 6
    readonly property real legendDotSize: 7
    // The dot's bottom edge sits this far above the text's baseline.
    readonly property real legendDotRise: 1

    // stacked bar
    readonly property real barHeight: 8
    readonly property real barSpacing: 4
    readonly property real barMinSegment: 8

    // ended header
    readonly property real endedTopPadding: 22
    readonly property real endedBottomPadding: 4
    readonly property real endedSpacing: 12
    readonly property real endedTextSize: 12
    readonly property real endedTracking: 1.4
    readonly property int chevronDuration: 150 * Kit.motionScale
    readonly property real chevronTurn: 90
}
