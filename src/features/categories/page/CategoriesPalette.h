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
    Q_PROPERTY(QColor heroSurface READ heroSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroBorder READ heroBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroHighlight READ heroHighlight NOTIFY changed FINAL)
    Q_PROPERTY(QColor heroShadow READ heroShadow NOTIFY changed FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY changed FINAL)
    Q_PROPERTY(QColor actionLink READ actionLink NOTIFY changed FINAL)
    Q_PROPERTY(QColor actionLinkHover READ actionLinkHover NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralFill READ neutralFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor todayTick READ todayTick NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedFill READ pillSelectedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillSelectedInk READ pillSelectedInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor mutedInk READ mutedInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveInk READ positiveInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeInk READ negativeInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningInk READ warningInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveFill READ positiveFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningFill READ warningFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeFill READ negativeFill NOTIFY changed FINAL)

public:
    explicit CategoriesPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static CategoriesPalette *create(QQmlEngine *engine, QJSEngine *);

    QColor heroSurface() const { return color(ui::kit::ColorToken::CategoriesHeroSurface); }
    QColor heroBorder() const { return color(ui::kit::ColorToken::CategoriesHeroBorder); }
    QColor heroHighlight() const { return color(ui::kit::ColorToken::CategoriesHeroHighlight); }
    QColor heroShadow() const { return color(ui::kit::ColorToken::CategoriesHeroShadow); }
    QColor hairline() const { return color(ui::kit::ColorToken::CategoriesHairline); }
    QColor textSecondary() const { return color(ui::kit::ColorToken::CategoriesTextSecondary); }
    QColor textTertiary() const { return color(ui::kit::ColorToken::CategoriesTextTertiary); }
    QColor actionLink() const { return color(ui::kit::ColorToken::CategoriesActionLink); }
    QColor actionLinkHover() const { return color(ui::kit::ColorToken::CategoriesActionLinkHover); }
    QColor neutralFill() const { return color(ui::kit::ColorToken::CategoriesNeutralFill); }
    QColor todayTick() const { return color(ui::kit::ColorToken::CategoriesTodayTick); }
    QColor pillSelectedFill() const { return color(ui::kit::ColorToken::CategoriesPillSelectedFill); }
    QColor pillSelectedInk() const { return color(ui::kit::ColorToken::CategoriesPillSelectedInk); }
    QColor mutedInk() const { return color(ui::kit::ColorToken::CategoriesMutedInk); }
    QColor positiveInk() const { return color(ui::kit::ColorToken::CategoriesPositiveInk); }
    QColor negativeInk() const { return color(ui::kit::ColorToken::CategoriesNegativeInk); }
    QColor warningInk() const { return color(ui::kit::ColorToken::CategoriesWarningInk); }
    QColor positiveFill() const { return color(ui::kit::ColorToken::CategoriesPositiveFill); }
    QColor warningFill() const { return color(ui::kit::ColorToken::CategoriesWarningFill); }
    QColor negativeFill() const { return color(ui::kit::ColorToken::CategoriesNegativeFill); }

    // Label ink and bar fill of a PageTone value; an unknown value reads as muted.
    Q_INVOKABLE QColor toneInk(int tone) const;
    Q_INVOKABLE QColor toneFill(int tone) const;
};

} // namespace fenlark::categories
