pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The set-aside edit panel's own sizes.
QtObject {
    // the panel
    readonly property real panelWidth: 520
    readonly property real accrualEditTitleSize: 16

    // the form
    readonly property real formInsetH: 16
    readonly property real formInsetTop: 16
    readonly property real formInsetBottom: 20
    readonly property real fieldSpacing: 16
    readonly property real labelSpacing: 8
    readonly property real labelSize: 14
    readonly property real columnSpacing: 8
    readonly property real spacerHeight: 1

    // the read-only boxes (category, preview)
    readonly property real boxRadius: 12
    readonly property real boxBorderWidth: 1
    readonly property real boxTextSize: 14
    readonly property real categoryInsetH: 12
    readonly property real categoryInsetV: 8
    readonly property real previewInsetH: 12
    readonly property real previewInsetV: 10

    // the expected amount
    readonly property real currencySpacing: 4
    readonly property real notSureSpacing: 8
    readonly property real notSureTextSize: 12
}
