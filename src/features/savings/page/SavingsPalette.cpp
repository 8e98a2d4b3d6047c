/*
 * Looks up the savings page's colours in the theme registered with the QML engine, and picks a
 * status chip's fill and ink from its tone.
 */
#include "features/savings/page/SavingsPalette.h"

#include "features/savings/rules/SavingsStates.h"

namespace fenlark::savings {

using ui::kit::ColorToken;

SavingsPalette *SavingsPalette::create(QQmlEngine *engine, QJSEngine *)
{
    const ui::Theme *theme = registeredTheme(engine);
    return theme ? new SavingsPalette(*theme) : nullptr;
}

QColor SavingsPalette::chipFill(int tone) const
{
    // The tone comes in as a plain int, so it may match no case; it then leaves the switch as
    // Plain does and gets the pocket surface.
    switch (ChipTone(tone)) {
    case ChipTone::Sealed:
        return color(ColorToken::SavingsFundedChip);
    case ChipTone::OffPace:
        return color(ColorToken::SavingsOffPaceChip);
    case ChipTone::Almost:
        return color(ColorToken::SavingsAlmostChip);
    case ChipTone::Plain:
        break;
    }
    return pocketSurface();
}

QColor SavingsPalette::chipInk(int tone) const
{
    switch (ChipTone(tone)) {
    case ChipTone::Sealed:
        return fundedInk();
    case ChipTone::OffPace:
        return offPaceInk();
    case ChipTone::Almost:
        return color(ColorToken::SavingsAlmostInk);
    case ChipTone::Plain:
        break;
    }
    return mutedInk();
}

} // namespace fenlark::savings
