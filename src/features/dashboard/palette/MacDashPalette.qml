pragma Singleton

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The dashboard palette for the window's appearance: every token follows Theme.dark.
MacDashPaletteColors {
    dark: Theme.dark

    // A tone's colours by MacDashTone value; an unknown value reads as muted.
    function toneColor(tone: int): color {
        switch (tone) {
        case MacDashTone.Positive: return positiveToneColor;
        case MacDashTone.Negative: return negativeToneColor;
        case MacDashTone.Warning: return warningToneColor;
        default: return mutedToneColor;
        }
    }

    function toneFillColor(tone: int): color {
        switch (tone) {
        case MacDashTone.Positive: return positiveToneFillColor;
        case MacDashTone.Negative: return negativeToneFillColor;
        case MacDashTone.Warning: return warningToneFillColor;
        default: return mutedToneFillColor;
        }
    }

    // The colour of a tone name the view models give ("ink", "tertiary", "link", "positive",
    // "negative", "warning", "muted"); an empty or unknown name reads as ink.
    function namedColor(name: string): color {
        switch (name) {
        case "tertiary": return macDashTertiaryTextColor;
        case "link": return macDashLinkColor;
        case "positive": return macDashPositiveColor;
        case "negative": return negativeToneColor;
        case "warning": return warningToneColor;
        case "muted": return mutedToneColor;
        default: return macDashInkColor;
        }
    }

    // A tone name as a MacDashTone value.
    function toneNamed(name: string): int {
        switch (name) {
        case "positive": return MacDashTone.Positive;
        case "negative": return MacDashTone.Negative;
        case "warning": return MacDashTone.Warning;
        default: return MacDashTone.Muted;
        }
    }
}
