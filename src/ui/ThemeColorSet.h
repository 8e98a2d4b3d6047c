#pragma once

#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class Theme;

// The base of the colour objects QML reads (Theme.brand, Theme.desktop, WebColors, ...): each
// colour is a property whose NOTIFY signal is `changed`, re-announced from the theme.
class ThemeColorSet : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

Q_SIGNALS:
    void changed();

protected:
    // Which of the theme's signals the set follows: a set with its own light/dark table changes
    // with the appearance alone; one of the kit's tokens also with reduced transparency.
    enum class Follows { Appearance, Colors };

    ThemeColorSet(const Theme &theme, Follows follows, QObject *parent = nullptr);

    bool dark() const;
    // A kit token as the theme resolves it now.
    QColor color(kit::ColorToken token) const;

private:
    const Theme &m_theme;
};

} // namespace fenlark::ui
