#include "ui/page/CategoriesPalette.h"

#include "ui/page/PageTone.h"

namespace fenlark::ui {

QColor CategoriesPalette::toneInk(int tone) const
{
    switch (PageTone(tone)) {
    case PageTone::Positive:
        return positiveInk();
    case PageTone::Negative:
        return negativeInk();
    case PageTone::Warning:
        return warningInk();
    case PageTone::Muted:
        break;
    }
    return mutedInk();
}

QColor CategoriesPalette::toneFill(int tone) const
{
    switch (PageTone(tone)) {
    case PageTone::Positive:
        return positiveFill();
    case PageTone::Negative:
        return negativeFill();
    case PageTone::Warning:
        return warningFill();
    case PageTone::Muted:
        break;
    }
    return mutedInk();
}

} // namespace fenlark::ui
