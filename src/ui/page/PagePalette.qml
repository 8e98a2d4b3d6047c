pragma Singleton

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The dashboard palette for the window's appearance: every token follows Theme.dark.
DashPaletteColors {
    dark: Theme.dark

    // A tone's colours by DashTone value; an unknown value reads as muted.
    function toneColor(tone: int): color {
        switch (tone) {
        case DashTone.Positive: return positiveToneColor;
        case DashTone.Negative: return negativeToneColor;
        case DashTone.Warning: return warningToneColor;
        default: return mutedToneColor;
        }
    }

    function toneFillColor(tone: int): color {
        switch (tone) {
        case DashTone.Positive: return positiveToneFillColor;
        case DashTone.Negative: return negativeToneFillColor;
        case DashTone.Warning: return warningToneFillColor;
        default: return mutedToneFillColor;
        }
    }

    // The colour of a tone name the view models give ("ink", "tertiary", "link", "positive",
    // "negative", "warning", "muted"); an empty or unknown name reads as ink.
    function namedColor(name: string): color {
        switch (name) {
        case "tertiary": return dashTertiaryTextColor;
        case "link": return dashLinkColor;
        case "positive": return dashPositiveColor;
        case "negative": return negativeToneColor;
        case "warning": return warningToneColor;
        case "muted": return mutedToneColor;
        default: return dashInkColor;
        }
    }

    // A tone name as a DashTone value.
    function toneNamed(name: string): int {
        switch (name) {
        case "positive": return DashTone.Positive;
        case "negative": return DashTone.Negative;
        case "warning": return DashTone.Warning;
        default: return DashTone.Muted;
        }
    }
}
