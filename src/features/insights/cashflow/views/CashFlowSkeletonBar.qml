pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A pulsing placeholder block of the cash-flow skeletons: `w` × `h`, corner radius `r`, drawn
// at `o`.
PageSkeletonBlock {
    required property real w
    required property real h
    property real r: CashFlowMetrics.skeletonLineRadius
    property real o: 1

    width: w
    blockHeight: h
    blockRadius: r
    blockOpacity: o
    placeholder: true
}
