pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the mirror chart and of the week-by-week, period-categories
// and six-months sections that show it.
QtObject {
    // chart
    readonly property real legendSpacing: 6
    readonly property real axisLabelSize: 11
    readonly property real tickLabelWidth: 50
    readonly property real gridLineWidth: 1
    readonly property real gridDash: 3
    readonly property real zeroLineHeight: 1
    readonly property real barOpacity: 0.9
    readonly property real barDimOpacity: 0.4
    readonly property real barCornerRadius: 4
    readonly property real netLineWidth: 2
    readonly property real cashFlowMirrorEmptyTextSize: 13

    // tooltip card
    readonly property real tooltipPadding: 12
    readonly property real tooltipMinWidth: 208
    readonly property real tooltipRadius: 8
    readonly property real tooltipBorderWidth: 1
    readonly property real tooltipTitleSize: 14
    readonly property real tooltipTitlePadding: 8
    readonly property real tooltipRowSpacing: 6
    readonly property real tooltipLabelGap: 20
    readonly property real tooltipTextSize: 14
    readonly property real tooltipShadowOpacity: 0.6
    readonly property real tooltipShadowRadius: 12
    readonly property real tooltipShadowOffset: 12

    // legend
    readonly property real legendEntrySpacing: 20
    readonly property real legendSwatchSpacing: 6
    readonly property real legendTextSize: 12
    readonly property real legendSquare: 10
    readonly property real legendSquareRadius: 3
    readonly property real legendCapsuleWidth: 16
    readonly property real legendCapsuleHeight: 2

    // sections
    readonly property real rangeTextSize: 13
    readonly property real chartTopSpace: 8
    readonly property real pillsTopSpace: 8
    readonly property real hintTextSize: 12
    readonly property real hintSpace: 8
    readonly property real noSpendingTextSize: 13
    readonly property real noSpendingSpace: 12

    // six months
    readonly property real totalTextSize: 13
    readonly property real sixEmptyTextSize: 14
    readonly property real sixEmptySpace: 12
    readonly property real calloutSpacing: 4
    readonly property real calloutTopSpace: 10
    readonly property real calloutBottomSpace: 4
    readonly property real calloutHeadSpacing: 12
    readonly property real calloutHeadSize: 13
    readonly property real calloutFigureSize: 12
    readonly property real calloutFigureSpacing: 12
    readonly property real estimateNoteSize: 12
    readonly property real estimateNoteSpace: 4
}
