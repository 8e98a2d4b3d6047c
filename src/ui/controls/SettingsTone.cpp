/*
 * Maps a tone number to a theme colour, once for text and once for the icon fill, which takes the
 * Bright tokens except for Muted.
 */
#include "ui/controls/SettingsTone.h"

#include "ui/kit/ColorToken.h"

namespace fenlark::ui {

QColor SettingsTone::textColor(int tone, bool dark, const QColor &fallback)
{
    using K = kit::ColorToken;
    switch (tone) {
    case Muted: return kit::resolveColor(K::DesktopMuted, dark);
    case Positive: return kit::resolveColor(K::DesktopPositive, dark);
    case Negative: return kit::resolveColor(K::DesktopNegative, dark);
    case Warning: return kit::resolveColor(K::DesktopWarning, dark);
    // NoTone (-1) and unknown numbers end here, so the caller's own colour comes back unchanged.
    default: return fallback;
    }
}

QColor SettingsTone::fillColor(int tone, bool dark)
{
    using K = kit::ColorToken;
    switch (tone) {
    case Positive: return kit::resolveColor(K::DesktopPositiveBright, dark);
    case Negative: return kit::resolveColor(K::DesktopNegativeBright, dark);
    case Warning: return kit::resolveColor(K::DesktopWarningBright, dark);
    // With no fallback to return, NoTone shares the muted fill.
    case Muted:
    default: return kit::resolveColor(K::DesktopMuted, dark);
    }
}

} // namespace fenlark::ui
