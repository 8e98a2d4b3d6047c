pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) of the insights pages' views. Font sizes
// are drawn sizes; the display face is asked for them over PageMetrics.displayDrawnScale.
QtObject {
    // overview: hero, spend stack, sections, trend figures, skeleton, failure notice
    readonly property real heroSpacing: 14
    readonly property real heroTopRowSpacing: 16
    readonly property real heroRightTopPadding: 12
    readonly property real heroSentenceSize: 15
    readonly property real heroLeadSize: 15
    readonly property real heroNoteSize: 12
    readonly property real heroStatSpacing: 6
    readonly property real heroLargeFigureSize: 40
    readonly property real heroLargeFigureTracking: -0.8
    readonly property real heroFigureSize: 20
    readonly property real heroFigureMinimumScale: 0.6
    readonly property real comparisonTopPadding: 14
    readonly property real comparisonSpacing: 16
    readonly property real statBlockSpacing: 4
    readonly property real statBlockValueSize: 18
    readonly property real statBlockNoteSize: 12

    readonly property real stackSpacing: 12
    readonly property real stackBarHeight: 10
    readonly property real stackBarRadius: 5
    readonly property real stackSegmentGap: 3
    readonly property real stackSegmentMinimum: 3
    readonly property real stackRestOpacity: 0.55
    readonly property real legendColumnSpacing: 24
    readonly property real legendRowSpacing: 8
    readonly property real legendItemSpacing: 8
    readonly property real legendDotSize: 10
    readonly property real legendNameSize: 14
    readonly property real legendAmountSize: 14
    readonly property real columnSpacing: 48
    readonly property real historyNoteBottomPadding: 12
    readonly property real dimmedOpacity: 0.5
    readonly property int dimDuration: 300 * Kit.motionScale

    readonly property real trendFigureLeadingGap: 28
    readonly property real trendFigureTrailingGap: 16
    readonly property real trendFigureSpacing: 4
    readonly property real trendFigurePaddingV: 8
    readonly property real trendFigurePaddingH: 12
    readonly property real trendFigureRadius: 14
    readonly property real trendLabelSize: 14
    readonly property real trendChevronSize: 14
    readonly property real trendAmountSize: 22
    readonly property real trendLineMaxWidth: 220
    readonly property real trendLineHeight: 36
    readonly property real trendLineWidth: 2
    readonly property real trendNoteSize: 11
    readonly property int trendHoverDuration: 150 * Kit.motionScale

    readonly property real skeletonFigureWidth: 176
    readonly property real skeletonFigureHeight: 40
    readonly property real skeletonFigureRadius: 12
    readonly property real skeletonSmallWidth: 64
    readonly property real skeletonSmallHeight: 12
    readonly property real skeletonValueWidth: 96
    readonly property real skeletonValueHeight: 20
    readonly property real skeletonSentenceWidth: 288
    readonly property real skeletonSentenceHeight: 16
    readonly property real skeletonNoteWidth: 128
    readonly property real skeletonLegendWidth: 48
    readonly property real skeletonTextHeight: 12
    readonly property real skeletonTitleHeight: 14
    readonly property real skeletonRadius: 6
    readonly property real skeletonDotRadius: 5
    readonly property real skeletonFaintOpacity: 0.7
    readonly property real skeletonDiscSize: 36
    readonly property real skeletonRowTextHeight: 32
    readonly property real skeletonStackSpacing: 6
    readonly property int skeletonLegendRows: 3
    readonly property int skeletonWatchRows: 4
    readonly property int skeletonCategoryRows: 6
    // The placeholder rows' text bars in turn, as fractions of the row's text width.
    readonly property var skeletonTitleFractions: [0.55, 0.45, 0.35]
    readonly property var skeletonNoteFractions: [0.40, 0.32]

    readonly property real failurePaddingV: 24
    readonly property real failureSpacing: 8
    readonly property real failureTextSize: 14
    readonly property real failureLinkSize: 14
}
