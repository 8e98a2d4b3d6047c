/*
 * Gives QML one read-only colour for each role of the web-styled controls. Every getter passes its
 * own Token to resolve(), and no colour is stored in a member. Bindings therefore pick up new
 * values when changed() is emitted.
 */
#pragma once

#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

class Theme;

// The colours of the web-styled buttons, switches and text field, in light and dark. Exposed to
// QML as the singleton Fenlark.Ui/MacWebColor, registered by the composition root.
class MacWebColor : public QObject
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
    enum class Token {
        Primary,
        PrimaryForeground,
        OutlineFill,
        OutlineHoverFill,
        GhostHoverFill,
        InputFill,
        SwitchOn,
        SwitchOff,
        // Not a role. It equals the number of roles, 8, as long as it stays last and the entries
        // above keep their implicit values.
        Count
    };

    // Static, so a role's app-wide token can be looked up without a theme or an instance.
    static ColorToken token(Token token);

    explicit MacWebColor(const Theme &theme, QObject *parent = nullptr);

    QColor primary() const { return resolve(Token::Primary); }
    QColor primaryForeground() const { return resolve(Token::PrimaryForeground); }
    QColor outlineFill() const { return resolve(Token::OutlineFill); }
    QColor outlineHoverFill() const { return resolve(Token::OutlineHoverFill); }
    QColor ghostHoverFill() const { return resolve(Token::GhostHoverFill); }
    QColor inputFill() const { return resolve(Token::InputFill); }
    QColor switchOn() const { return resolve(Token::SwitchOn); }
    QColor switchOff() const { return resolve(Token::SwitchOff); }

Q_SIGNALS:
    // Shared by all the properties, so one emission makes QML read every bound colour again.
    void changed();

private:
    QColor resolve(Token token) const;

    // Held by reference and not owned, so the theme must outlive this object.
    const Theme &m_theme;
};

} // namespace fenlark::ui
