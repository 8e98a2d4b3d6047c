/*
 * Picks theme colours for a tone number, one set for text and a brighter one for fills; the two
 * differ in how they treat an unknown tone.
 */
#include "ui/controls/MacSettingsTone.h"

#include "ui/kit/ColorToken.h"

namespace fenlark::ui {

QColor MacSettingsTone::textColor(int tone, bool dark, const QColor &fallback)
{
    using K = kit::ColorToken;
    switch (tone) {
    case Muted: return kit::resolveColor(K::MacMuted, dark);
    case Positive: return kit::resolveColor(K::MacPositive, dark);
    case Negative: return kit::resolveColor(K::MacNegative, dark);
    case Warning: return kit::resolveColor(K::MacWarning, dark);
    // An unlisted number keeps the caller's own colour.
    default: return fallback;
    }
}

QColor MacSettingsTone::fillColor(int tone, bool dark)
{
    using K = kit::ColorToken;
    switch (tone) {
    case Positive: return kit::resolveColor(K::MacPositiveBright, dark);
    case Negative: return kit::resolveColor(K::MacNegativeBright, dark);
    case Warning: return kit::resolveColor(K::MacWarningBright, dark);
    // There is no fallback here, so unknown tones are filled like Muted.
    case Muted:
    default: return kit::resolveColor(K::MacMuted, dark);
    }
}

} // namespace fenlark::ui
