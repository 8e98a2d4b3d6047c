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
}
