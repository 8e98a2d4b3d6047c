pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// The detail screen's colour roles, each a light and a dark value, and the colours of the tints
// its model names.
QtObject {
    readonly property bool dark: Theme.dark

    readonly property color pageBackground: dark ? Qt.rgba(14 / 255, 20 / 255, 30 / 255, 0.96) : Qt.rgba(244 / 255, 246 / 255, 249 / 255, 0.95)
    readonly property color panelBackground: dark ? "#0F1723" : "#FAFBFD"
    readonly property color cardSurface: dark ? "#131C29" : "#FCFDFF"
    readonly property color pillFill: dark ? Qt.rgba(32 / 255, 42 / 255, 58 / 255, 0.74) : Qt.rgba(1, 1, 1, 0.98)
    readonly property color ink: dark ? "#EDF2FB" : "#0B1323"
    readonly property color inkSecondary: dark ? "#B7C1D2" : "#243247"
    readonly property color hairline: dark ? Qt.rgba(148 / 255, 163 / 255, 184 / 255, 0.18) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.12)
    readonly property color accent: dark ? "#4A98E0" : "#0477D9"
    readonly property color textOnAccent: "#FFFFFF"
    readonly property color positive: dark ? "#22C55E" : "#047857"
    readonly property color warning: dark ? "#F59E0B" : "#B45309"
    readonly property color negative: dark ? "#F43F5E" : "#DC2626"

    function tint(value: int): color {
        switch (value) {
        case AccountStatusTint.Positive:
            return positive;
        case AccountStatusTint.Warning:
            return warning;
        case AccountStatusTint.Negative:
            return negative;
        case AccountStatusTint.Secondary:
            return inkSecondary;
        default:
            return accent;
        }
    }

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, base.a * alpha);
    }
}
