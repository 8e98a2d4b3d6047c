pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the insights header's month navigator, its picker button and
// the month picker popover.
QtObject {
    readonly property real monthNavigatorDisabledOpacity: 0.45

    // navigator and its step buttons
    readonly property real navigatorSpacing: 10
    readonly property real stepSize: 36
    readonly property real stepRadius: 12
    readonly property real iconSize: 16
    readonly property real borderWidth: 1

    // Current button
    readonly property real currentIconSize: 14
    readonly property real currentSpacing: 4
    readonly property real currentTextSize: 12
    readonly property real currentPaddingH: 10
    readonly property real currentHeight: 32
    readonly property real currentRadius: 8

    // picker button
    readonly property real pickerSpacing: 8
    readonly property real pickerTextSize: 14
    readonly property real pickerPaddingH: 12
    readonly property real pickerRegularWidth: 220
    readonly property real pickerCompactWidth: 132
    readonly property real pickerTightMinWidth: 44
    readonly property real pickerHeight: 36
    readonly property real pickerRadius: 12
    // The current month's button darkens this much under the pointer.
    readonly property real pickerHoverDim: 0.05

    // popover
    readonly property real popoverWidth: 352
    readonly property real popoverHeight: 262
    readonly property real popoverGap: 8
    readonly property real popoverRadius: 16
    readonly property real popoverPadding: 12
    readonly property real popoverSectionGap: 12
    readonly property real footerSpace: 8
    readonly property real footerTextTop: 8
    readonly property real yearTextSize: 14
    readonly property real yearTracking: 1.96
    readonly property real yearButtonSize: 32
    readonly property real yearButtonRadius: 8
    readonly property real gridColumns: 3
    readonly property real gridSpacing: 6
    readonly property real cellHeight: 32
    readonly property real cellRadius: 8
    readonly property real cellTextSize: 12
    readonly property real cellTracking: 0.96
    readonly property real unavailableCellOpacity: 0.7
    readonly property real unavailableTextOpacity: 0.45
    readonly property real unavailableFillOpacity: 0.4
    readonly property real footerTextSize: 12
    readonly property real footerTracking: 1.44
}
