#include "ui/controls/MacSettingsTone.h"

#include "ui/controls/ControlsKitColors.h"

namespace fenlark::ui {

QColor MacSettingsTone::textColor(int tone, bool dark, const QColor &fallback)
{
    using K = ControlsKitColors::Token;
    switch (tone) {
    case Muted: return ControlsKitColors::token(K::PaletteMuted).resolve(dark);
    case Positive: return ControlsKitColors::token(K::PalettePositive).resolve(dark);
    case Negative: return ControlsKitColors::token(K::PaletteNegative).resolve(dark);
    case Warning: return ControlsKitColors::token(K::PaletteWarning).resolve(dark);
    default: return fallback;
    }
}

QColor MacSettingsTone::fillColor(int tone, bool dark)
{
    using K = ControlsKitColors::Token;
    switch (tone) {
    case Positive: return ControlsKitColors::token(K::PalettePositiveBright).resolve(dark);
    case Negative: return ControlsKitColors::token(K::PaletteNegativeBright).resolve(dark);
    case Warning: return ControlsKitColors::token(K::PaletteWarningBright).resolve(dark);
    case Muted:
    default: return ControlsKitColors::token(K::PaletteMuted).resolve(dark);
    }
}

} // namespace fenlark::ui
