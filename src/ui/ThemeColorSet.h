#pragma once

#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class Theme;

// The base of the colour groups QML reads through the theme (Theme.brand, Theme.desktop,
// Theme.control, ...): each colour is a property whose NOTIFY signal is `changed`, re-announced
// from the theme.
class ThemeColorSet : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

Q_SIGNALS:
    void changed();

protected:
    explicit ThemeColorSet(const Theme &theme);

    bool dark() const;
    // A kit token as the theme resolves it now.
    QColor color(kit::ColorToken token) const;

private:
    const Theme &m_theme;
};

} // namespace fenlark::ui
