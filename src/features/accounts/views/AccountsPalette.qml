pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The accounts page's named colours, each a light and a dark value, and the colours of the
// tones and tints its models name.
QtObject {
    id: palette

    readonly property bool dark: Theme.dark

    readonly property color ink: dark ? "#EDF2FB" : "#0B1323"
    readonly property color inkSecondary: dark ? "#B7C1D2" : "#243247"
    readonly property color inkTertiary: dark ? "#B4BDCC" : "#475569"
    readonly property color inkMuted: dark ? "#8F9BB0" : "#56667C"
    readonly property color headerAction: dark ? "#8CB8FF" : "#0467C0"
    readonly property color headerActionHover: dark ? "#B5D0FF" : "#035FAE"
    readonly property color accentText: dark ? "#5FA6E8" : "#0467C0"
    readonly property color accent: dark ? "#4A98E0" : "#0477D9"
    readonly property color investmentTint: dark ? "#42C8B0" : "#1CA3E7"
    readonly property color positive: dark ? "#6EE7B7" : "#047857"
    readonly property color negative: dark ? "#FDA4AF" : "#BE123C"
    readonly property color warning: dark ? "#FCD34D" : "#B45309"
    readonly property color positiveFill: dark ? Qt.rgba(0x10 / 255, 0xB9 / 255, 0x81 / 255, 0.18) : "#D1FAE5"
    readonly property color negativeFill: dark ? Qt.rgba(0xF4 / 255, 0x3F / 255, 0x5E / 255, 0.20) : "#FFE4E6"
    readonly property color warningFill: dark ? Qt.rgba(0xF5 / 255, 0x9E / 255, 0x0B / 255, 0.22) : "#FEF3C7"
    readonly property color gain: dark ? "#6EE0A0" : "#047857"
    readonly property color loss: dark ? "#FF9F99" : "#BE123C"
    readonly property color neutralTint: dark ? "#B7C1D2" : "#243247"
    readonly property color inkBase: ink
    readonly property color surface: dark ? Qt.rgba(0x20 / 255, 0x2A / 255, 0x3A / 255, 0.74) : Qt.rgba(1, 1, 1, 0.98)
    readonly property color hoverFill: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0.08)
    readonly property color divider: dark ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0.09)
    readonly property color selectionFill: dark ? Qt.rgba(0x4A / 255, 0x98 / 255, 0xE0 / 255, 0.16)
                                                : Qt.rgba(0x04 / 255, 0x77 / 255, 0xD9 / 255, 0.08)
    readonly property color hairline: dark ? Qt.rgba(0x94 / 255, 0xA3 / 255, 0xB8 / 255, 0.18)
                                           : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0.12)
    readonly property color calloutFill: dark ? Qt.rgba(0x13 / 255, 0x1C / 255, 0x29 / 255, 0.92)
                                              : Qt.rgba(0xFC / 255, 0xFD / 255, 1, 0.88)
    readonly property color cardBase: dark ? Qt.rgba(0x15 / 255, 0x1F / 255, 0x2D / 255, 0.82) : "#FFFFFF"
    readonly property color primaryFill: dark ? "#56A3EB" : "#2563EB"
    readonly property color onPrimary: dark ? "#020817" : "#F8FAFC"
    readonly property color outlineFill: dark ? Qt.rgba(0x2E / 255, 0x36 / 255, 0x48 / 255, 0.30) : "#F8FAFC"
    readonly property color outlineHoverFill: dark ? Qt.rgba(0x2E / 255, 0x36 / 255, 0x48 / 255, 0.50) : "#F1F5F9"
    readonly property color slate: dark ? Qt.rgba(154 / 255, 166 / 255, 186 / 255, 1) : Qt.rgba(91 / 255, 107 / 255, 130 / 255, 1)
    readonly property color chartLine: "#22C55E"
    readonly property color sparkGood: "#34D399"
    readonly property color sparkBad: "#F87171"
    readonly property color errorText: "#DC2626"

    // `base` mixed toward `other` by `fraction` (0 is the base).
    function blend(base: color, other: color, fraction: real): color {
        return Qt.rgba(base.r + (other.r - base.r) * fraction, base.g + (other.g - base.g) * fraction,
                       base.b + (other.b - base.b) * fraction, base.a + (other.a - base.a) * fraction);
    }

    function tone(value: int): color {
        switch (value) {
        case AccountTone.Ink: return ink;
        case AccountTone.Secondary: return inkSecondary;
        case AccountTone.Gain: return gain;
        case AccountTone.Loss: return loss;
        case AccountTone.Positive: return positive;
        case AccountTone.Warning: return warning;
        case AccountTone.Negative: return negative;
        case AccountTone.Neutral: return inkSecondary;
        default: return inkMuted;
        }
    }

    // A trust badge's capsule fill by its tone.
    function toneFill(value: int): color {
        switch (value) {
        case AccountTone.Positive: return positiveFill;
        case AccountTone.Warning: return warningFill;
        case AccountTone.Negative: return negativeFill;
        default: return surface;
        }
    }

    // A kind's tint (KindTint order: accent, positive, investment, warning, asset, neutral).
    function tint(value: int): color {
        switch (value) {
        case 0: return accent;
        case 1: return positive;
        case 2: return investmentTint;
        case 3: return warning;
        case 4: return blend(positive, investmentTint, 0.55);
        default: return neutralTint;
        }
    }
}
