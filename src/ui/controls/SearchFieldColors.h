/*
 * Names the search field's colours, each macro line pairing a property name with the same name
 * behind a Search prefix, and leaves the rest to the base set built from the theme.
 */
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
    FENLARK_THEME_COLOR(boxFill, SearchBoxFill)
    FENLARK_THEME_COLOR(menuFill, SearchMenuFill)
    FENLARK_THEME_COLOR(pillFill, SearchPillFill)
    FENLARK_THEME_COLOR(mutedInk, SearchMutedInk)
    FENLARK_THEME_COLOR(panelIcon, SearchPanelIcon)
    FENLARK_THEME_COLOR(menuIcon, SearchMenuIcon)
    FENLARK_THEME_COLOR(menuRing, SearchMenuRing)
    FENLARK_THEME_COLOR(clearHover, SearchClearHover)

public:
    // Explicit, so a Theme is not turned into a colour set by accident.
    explicit SearchFieldColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui
