/*
 * Turns the tone numbers that QML passes into theme colours, with muted as the fallback for both
 * ink and fill.
 */
#include "features/categories/page/CategoriesPalette.h"

#include "ui/page/PageTone.h"

namespace fenlark::categories {

// The QML engine calls this for the singleton and owns the result.
CategoriesPalette *CategoriesPalette::create(QQmlEngine *engine, QJSEngine *)
{
    const ui::Theme *theme = registeredTheme(engine);
    return theme ? new CategoriesPalette(*theme) : nullptr;
}

QColor CategoriesPalette::toneInk(int tone) const
{
    switch (ui::PageTone(tone)) {
    case ui::PageTone::Positive:
        return positiveInk();
    case ui::PageTone::Negative:
        return negativeInk();
    case ui::PageTone::Warning:
        return warningInk();
    case ui::PageTone::Muted:
        // Leaves the switch for the same return that a number matching no case reaches.
        break;
    }
    return mutedInk();
}

QColor CategoriesPalette::toneFill(int tone) const
{
    switch (ui::PageTone(tone)) {
    case ui::PageTone::Positive:
        return positiveFill();
    case ui::PageTone::Negative:
        return negativeFill();
    case ui::PageTone::Warning:
        return warningFill();
    case ui::PageTone::Muted:
        break;
    }
    // The palette has no separate muted fill, so the ink colour serves for both.
    return mutedInk();
}

} // namespace fenlark::categories
