#pragma once

#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// One colour of a group, stated once: the property QML reads and its getter over a kit token.
// Written among the class's properties; what follows it is private until the next `public:`.
#define FENLARK_THEME_COLOR(name, Token)                                                           \
    Q_PROPERTY(QColor name READ name NOTIFY changed FINAL)                                         \
                                                                                                   \
public:                                                                                            \
    QColor name() const { return color(::fenlark::ui::kit::ColorToken::Token); }                   \
                                                                                                   \
private:

namespace fenlark::ui {

class Theme;

// The base of the colour groups QML reads through the theme (Theme.brand, Theme.desktop,
// Theme.control, ...): each colour is a property whose NOTIFY signal is `changed`, re-announced
// from the theme.
class ThemeColorSet : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The theme registered as Fenlark.Ui/Theme with the engine, for a feature palette that is a
    // singleton of its module; null before the composition root registered one.
    static const Theme *registeredTheme(QQmlEngine *engine);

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
