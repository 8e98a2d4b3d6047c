#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The search field's own colours, in light and dark. Exposed to QML as the singleton
// Fenlark.Ui/SearchFieldColors, registered by the composition root.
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
    enum class Token {
        BoxFill,
        MenuFill,
        PillFill,
        MutedInk,
        PanelIcon,
        MenuIcon,
        MenuRing,
        ClearHover,
        Count
    };

    static ColorToken token(Token token);

    explicit SearchFieldColors(const Theme &theme, QObject *parent = nullptr)
        : ThemeColorSet(theme, Follows::Appearance, parent)
    {
    }

    QColor boxFill() const { return resolve(Token::BoxFill); }
    QColor menuFill() const { return resolve(Token::MenuFill); }
    QColor pillFill() const { return resolve(Token::PillFill); }
    QColor mutedInk() const { return resolve(Token::MutedInk); }
    QColor panelIcon() const { return resolve(Token::PanelIcon); }
    QColor menuIcon() const { return resolve(Token::MenuIcon); }
    QColor menuRing() const { return resolve(Token::MenuRing); }
    QColor clearHover() const { return resolve(Token::ClearHover); }

private:
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
