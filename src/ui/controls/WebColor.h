/*
 * Publishes a small set of colours to QML as read-only properties. Each getter passes its token to
 * resolve(), which gets the light and dark pair from token() and picks one by the base class's
 * dark(). The properties share one notify signal, changed, so a single emission makes QML read the
 * bound ones again.
 */
#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The colours of the web-styled buttons, switches and text field, in light and dark. Exposed to
// QML as the singleton Fenlark.Ui/WebColor, registered by the composition root.
class WebColor : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor primary READ primary NOTIFY changed FINAL)
    Q_PROPERTY(QColor primaryForeground READ primaryForeground NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlineFill READ outlineFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlineHoverFill READ outlineHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor ghostHoverFill READ ghostHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchOn READ switchOn NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchOff READ switchOff NOTIFY changed FINAL)

public:
    // The order must match the table in the source file, whose rows are found by position:
    // OutlineFill is 2 and takes the third row. Count stays last because it sizes that table.
    enum class Token {
        Primary,
        PrimaryForeground,
        OutlineFill,
        OutlineHoverFill,
        GhostHoverFill,
        InputFill,
        SwitchOn,
        SwitchOff,
        Count
    };

    static ColorToken token(Token token);

    explicit WebColor(const Theme &theme, QObject *parent = nullptr)
        : ThemeColorSet(theme, Follows::Appearance, parent)
    {
    }

    QColor primary() const { return resolve(Token::Primary); }
    QColor primaryForeground() const { return resolve(Token::PrimaryForeground); }
    QColor outlineFill() const { return resolve(Token::OutlineFill); }
    QColor outlineHoverFill() const { return resolve(Token::OutlineHoverFill); }
    QColor ghostHoverFill() const { return resolve(Token::GhostHoverFill); }
    QColor inputFill() const { return resolve(Token::InputFill); }
    QColor switchOn() const { return resolve(Token::SwitchOn); }
    QColor switchOff() const { return resolve(Token::SwitchOff); }

private:
    // Asks dark() on each read and caches nothing, so a getter called after a mode change gives
    // the new side.
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
