pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the trends tab. Font sizes are design sizes; the display face
// is handed them divided by PageMetrics.displayDrawnScale.
QtObject {
    // hero: header, window pills, headline, chart block and stat grid
    readonly property real heroPadding: 24
    readonly property real heroSpacing: 14
    readonly property real heroHeaderSpacing: 16
    readonly property real headlineSpacing: 24
    readonly property real headlineLeadSpacing: 6
    readonly property real headlineTrailSpacing: 4
    readonly property real amountSize: 40
    readonly property real amountTracking: -0.8
    readonly property real amountMinimumScale: 0.6
    readonly property real heroLineSize: 13
    readonly property real changeSize: 18
    readonly property real chartBlockSpacing: 8
    readonly property real chartControlsSpacing: 8
    readonly property real legendSpacing: 16
    readonly property real legendTextSize: 12
    readonly property real comparisonKeyOpacity: 0.7
    readonly property real heroChartHeight: 280
    readonly property real captionSize: 12
    readonly property real statColumnSpacing: 16
    readonly property real statTopPadding: 14
    readonly property real statCellSpacing: 4
    readonly property real statTextSpacing: 2
    readonly property real statValueSize: 18
    readonly property real statPreviousSize: 12
    readonly property real statChangeSize: 12

    // where money moved and worth a look
    readonly property real changesTopPadding: 22
    readonly property real changesPillsBottomPadding: 4
    readonly property real changesSeparatorWidth: 1
    readonly property real changesSeparatorHeight: 16
    readonly property real changesSeparatorPaddingH: 4
    readonly property real changesChangeSize: 12

    // loading placeholder
    readonly property real skeletonSpacing: 24
    readonly property real skeletonTitleWidth: 192
    readonly property real skeletonTitleHeight: 32
    readonly property real skeletonActionWidth: 112
    readonly property real skeletonActionHeight: 36
    readonly property real skeletonBlockRadius: 6
    readonly property real skeletonGridSpacing: 24
    readonly property real skeletonCardRadius: 12
    readonly property real skeletonCardPaddingH: 24
    readonly property real skeletonCardPaddingTop: 24
    readonly property real skeletonCardHeaderBottom: 8
    readonly property real skeletonCardPaddingBottom: 24
    readonly property real skeletonCardLabelWidth: 96
    readonly property real skeletonCardLabelHeight: 16
    readonly property real skeletonCardIconSize: 16
    readonly property real skeletonCardIconRadius: 4
    readonly property real skeletonCardSpacing: 8
    readonly property real skeletonCardValueWidth: 112
    readonly property real skeletonCardValueHeight: 32
    readonly property real skeletonCardLineHeight: 12
    readonly property real skeletonCardLineMaxWidth: 180
}
