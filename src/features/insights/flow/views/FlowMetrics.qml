pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points) of the "Where money moved" section and its flow chart.
QtObject {
    // section
    readonly property real captionSize: 13
    readonly property real emptyVerticalPadding: 12
    readonly property real chartTopPadding: 8
    readonly property real footnoteSize: 12
    readonly property real footnoteTopPadding: 12

    // chart
    readonly property real sourceTitleSize: 12
    readonly property real sourceTitleX: 18
    readonly property real sourceTitleY: 6
    readonly property real twoLineNameSize: 14
    readonly property real twoLineNameHeight: 17
    readonly property real twoLineDetailHeight: 16
    readonly property real oneLineNameSize: 13
    readonly property real oneLineSpacing: 8
    // The figures are drawn 13 points tall in the display face.
    readonly property real figureSize: 13
    readonly property real hatchSpacing: 5.6568
    readonly property real hatchLineWidth: 2
    // The least height of a hatched bar's canvas.
    readonly property real hatchMinHeight: 1
    readonly property int morphDuration: PageMetrics.tweenDuration
}
