pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points) and timings (milliseconds) of the inbox page's frame, so that no view of the page
// carries its own numbers.
QtObject {
    // content column
    readonly property real contentMaxWidth: 1200
    readonly property real contentSideInset: 24
    readonly property real contentTopInset: 16
    readonly property real contentBottomInset: 112
    readonly property real columnGap: 40

    // lane sections, receipts, auto-categorised lane
    readonly property real descriptionSize: 12
    readonly property real descriptionBottomPadding: 4
    readonly property real receiptRise: 6
    readonly property int receiptDuration: 250 * Kit.motionScale

    // rules row
    readonly property real rulesRowTopGap: 4
    readonly property real rulesRowInset: 8
    readonly property real rulesRowMinHeight: 48
    readonly property real rulesRowRadius: 12
    readonly property real rulesRowIconSize: 18
    readonly property real rulesRowTitleSize: 15
    readonly property real rulesRowCountSize: 13
    readonly property real rulesRowChevronSize: 16
    readonly property real hairlineHeight: 1

    // side panels
    readonly property int newCategoryPanelWidth: 550
    readonly property int setAsidePanelWidth: 520
}
