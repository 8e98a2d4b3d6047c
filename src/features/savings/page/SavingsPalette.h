#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace fenlark::savings {

// The savings page's own colours (the singleton SavingsPalette in QML): the envelope card's
// surfaces, outlines and inks and the status chips by tone. The page kit's inks serve for the rest.
class SavingsPalette : public ui::ThemeColorSet
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    FENLARK_THEME_COLOR(cardSurface, SavingsCardSurface)
    FENLARK_THEME_COLOR(pocketSurface, SavingsPocketSurface)
    FENLARK_THEME_COLOR(flapFill, SavingsFlapFill)
    FENLARK_THEME_COLOR(hairline, SavingsHairline)
    FENLARK_THEME_COLOR(hoverStroke, SavingsHoverStroke)
    FENLARK_THEME_COLOR(fundedStroke, SavingsFundedStroke)
    FENLARK_THEME_COLOR(mutedInk, SavingsMutedInk)
    FENLARK_THEME_COLOR(linkInk, SavingsLinkInk)
    FENLARK_THEME_COLOR(linkTint, SavingsLinkTint)
    FENLARK_THEME_COLOR(fundedInk, SavingsFundedInk)
    FENLARK_THEME_COLOR(offPaceInk, SavingsOffPaceInk)

public:
    explicit SavingsPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static SavingsPalette *create(QQmlEngine *engine, QJSEngine *);

    // A status chip's fill and text by its tone (SavingsStates.ChipTone); an unknown tone is plain.
    Q_INVOKABLE QColor chipFill(int tone) const;
    Q_INVOKABLE QColor chipInk(int tone) const;
};

} // namespace fenlark::savings
