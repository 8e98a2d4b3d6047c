#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace fenlark::categories {

// The categories page's own colours (the singleton CategoriesPalette in QML), apart from the page
// kit's; a tone's ink and fill are read by PageTone value.
class CategoriesPalette : public ui::ThemeColorSet
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    FENLARK_THEME_COLOR(heroSurface, CategoriesHeroSurface)
    FENLARK_THEME_COLOR(heroBorder, CategoriesHeroBorder)
    FENLARK_THEME_COLOR(heroHighlight, CategoriesHeroHighlight)
    FENLARK_THEME_COLOR(heroShadow, CategoriesHeroShadow)
    FENLARK_THEME_COLOR(hairline, CategoriesHairline)
    FENLARK_THEME_COLOR(textSecondary, CategoriesTextSecondary)
    FENLARK_THEME_COLOR(textTertiary, CategoriesTextTertiary)
    FENLARK_THEME_COLOR(actionLink, CategoriesActionLink)
    FENLARK_THEME_COLOR(actionLinkHover, CategoriesActionLinkHover)
    FENLARK_THEME_COLOR(neutralFill, CategoriesNeutralFill)
    FENLARK_THEME_COLOR(todayTick, CategoriesTodayTick)
    FENLARK_THEME_COLOR(pillSelectedFill, CategoriesPillSelectedFill)
    FENLARK_THEME_COLOR(pillSelectedInk, CategoriesPillSelectedInk)
    FENLARK_THEME_COLOR(mutedInk, CategoriesMutedInk)
    FENLARK_THEME_COLOR(positiveInk, CategoriesPositiveInk)
    FENLARK_THEME_COLOR(negativeInk, CategoriesNegativeInk)
    FENLARK_THEME_COLOR(warningInk, CategoriesWarningInk)
    FENLARK_THEME_COLOR(positiveFill, CategoriesPositiveFill)
    FENLARK_THEME_COLOR(warningFill, CategoriesWarningFill)
    FENLARK_THEME_COLOR(negativeFill, CategoriesNegativeFill)

public:
    explicit CategoriesPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static CategoriesPalette *create(QQmlEngine *engine, QJSEngine *);

    // Label ink and bar fill of a PageTone value; an unknown value reads as muted.
    Q_INVOKABLE QColor toneInk(int tone) const;
    Q_INVOKABLE QColor toneFill(int tone) const;
};

} // namespace fenlark::categories
