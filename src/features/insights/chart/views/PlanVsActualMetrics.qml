pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the plan-versus-actual section, its chart and its read-out.
QtObject {
    // section
    readonly property real hintTextSize: 14
    readonly property real hintVerticalPadding: 12
    readonly property real contentTopPadding: 8
    readonly property real contentSpacing: 4
    readonly property real legendSpacing: 16
    readonly property real legendTextSize: 12

    // chart
    readonly property real chartHeight: 250
    readonly property real axisLabelSize: 11
    readonly property real gridLineWidth: 1
    readonly property real gridDash: 3
    readonly property real barCornerRadius: 5
    readonly property real actualBarOpacity: 0.88
    readonly property real hoverBandOpacity: 0.72

    // read-out
    readonly property real readoutSpacing: 4
    readonly property real readoutPaddingH: 12
    readonly property real readoutPaddingV: 8
    readonly property real readoutRadius: 8
    readonly property real readoutBorderWidth: 1
    readonly property real readoutTextSize: 12
    readonly property real readoutSwatchSpacing: 6
    readonly property real readoutSwatchSize: 8
}
