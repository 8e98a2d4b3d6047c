#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The search field's own colours (Theme.search in QML).
class SearchFieldColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor boxFill READ boxFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor menuFill READ menuFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor pillFill READ pillFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor mutedInk READ mutedInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor panelIcon READ panelIcon NOTIFY changed FINAL)
    Q_PROPERTY(QColor menuIcon READ menuIcon NOTIFY changed FINAL)
    Q_PROPERTY(QColor menuRing READ menuRing NOTIFY changed FINAL)
    Q_PROPERTY(QColor clearHover READ clearHover NOTIFY changed FINAL)

public:
    explicit SearchFieldColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor boxFill() const { return color(kit::ColorToken::SearchBoxFill); }
    QColor menuFill() const { return color(kit::ColorToken::SearchMenuFill); }
    QColor pillFill() const { return color(kit::ColorToken::SearchPillFill); }
    QColor mutedInk() const { return color(kit::ColorToken::SearchMutedInk); }
    QColor panelIcon() const { return color(kit::ColorToken::SearchPanelIcon); }
    QColor menuIcon() const { return color(kit::ColorToken::SearchMenuIcon); }
    QColor menuRing() const { return color(kit::ColorToken::SearchMenuRing); }
    QColor clearHover() const { return color(kit::ColorToken::SearchClearHover); }
};

} // namespace fenlark::ui
