pragma Singleton

import QtQuick
import Fenlark.Ui

// The page palette for the window's appearance: every token follows Theme.dark.
PagePaletteColors {
    dark: Theme.dark

    // A tone's colours by PageTone value; an unknown value reads as muted.
    function toneColor(tone: int): color {
        switch (tone) {
        case PageTone.Positive: return positiveToneColor;
        case PageTone.Negative: return negativeToneColor;
        case PageTone.Warning: return warningToneColor;
        default: return mutedToneColor;
        }
    }

    function toneFillColor(tone: int): color {
        switch (tone) {
        case PageTone.Positive: return positiveToneFillColor;
        case PageTone.Negative: return negativeToneFillColor;
        case PageTone.Warning: return warningToneFillColor;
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

    // A tone name as a PageTone value.
    function toneNamed(name: string): int {
        switch (name) {
        case "positive": return PageTone.Positive;
        case "negative": return PageTone.Negative;
        case "warning": return PageTone.Warning;
        default: return PageTone.Muted;
        }
    }
}
