/*
 * Publishes a set of theme-dependent colours to QML as read-only properties. A getter hands its
 * enumerator to the private resolve, which looks up the light and dark pair and returns the half
 * that fits the theme at that moment. The properties share one notification, raised when the theme
 * switches between light and dark, so bindings read them again together. The object stores a
 * reference to the theme and no colours of its own.
 */
#pragma once

#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// A forward declaration is enough while the header only holds and passes references; the
// implementation includes the full type to call dark() and connect to its signal.
class Theme;

// Stand-ins for the design kit's PremiumTheme and MacPalette colours that the desktop controls
// draw with, until the kit's own tokens are in place: premium* are PremiumTheme tokens, palette*
// are MacPalette entries, with the kit's values. Exposed to QML as the singleton
// Fenlark.Ui/ControlsKitColors, registered by the composition root.
class ControlsKitColors : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor premiumTextPrimary READ premiumTextPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor premiumAccent READ premiumAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor premiumHairline READ premiumHairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor premiumCardFill READ premiumCardFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor premiumHoverFill READ premiumHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor premiumSurface READ premiumSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteTextPrimary READ paletteTextPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteTextSecondary READ paletteTextSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteTextTertiary READ paletteTextTertiary NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteTextMuted READ paletteTextMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteAccentText READ paletteAccentText NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteMuted READ paletteMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor palettePositive READ palettePositive NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteNegative READ paletteNegative NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteWarning READ paletteWarning NOTIFY changed FINAL)
    Q_PROPERTY(QColor palettePositiveBright READ palettePositiveBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteNegativeBright READ paletteNegativeBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteWarningBright READ paletteWarningBright NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteBorder READ paletteBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteSubtleFill READ paletteSubtleFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor paletteAccentSoft READ paletteAccentSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor palettePillSelectedFill READ palettePillSelectedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor palettePillSelectedText READ palettePillSelectedText NOTIFY changed FINAL)

public:
    // The order is part of the contract: an enumerator's value indexes the colour table in the
    // implementation. Inserting or moving one here without the same change there silently shifts
    // the colours that follow. A new colour needs an enumerator, a table row at the same position,
    // a getter and a Q_PROPERTY.
    enum class Token {
        PremiumTextPrimary,
        PremiumAccent,
        PremiumHairline,
        PremiumCardFill,
        PremiumHoverFill,
        PremiumSurface,
        PaletteTextPrimary,
        PaletteTextSecondary,
        PaletteTextTertiary,
        PaletteTextMuted,
        PaletteAccentText,
        PaletteMuted,
        PalettePositive,
        PaletteNegative,
        PaletteWarning,
        PalettePositiveBright,
        PaletteNegativeBright,
        PaletteWarningBright,
        PaletteBorder,
        PaletteSubtleFill,
        PaletteAccentSoft,
        PalettePillSelectedFill,
        PalettePillSelectedText,
        // Must stay last: its value is the number of tokens before it and sets the size of the
        // colour table. It is not a token to look up.
        Count
    };

    // Returns both appearances of a token without needing a theme or an instance, so the raw pair
    // can be read on its own; resolve builds on it.
    static ColorToken token(Token token);

    // The theme is kept by reference, so it must outlive this object. The optional parent takes
    // ownership in the usual QObject way.
    explicit ControlsKitColors(const Theme &theme, QObject *parent = nullptr);

    // This getter and those below are one-line calls to resolve, so a colour is worked out afresh
    // at each read and follows the theme without a stored copy to refresh.
    QColor premiumTextPrimary() const { return resolve(Token::PremiumTextPrimary); }
    QColor premiumAccent() const { return resolve(Token::PremiumAccent); }
    QColor premiumHairline() const { return resolve(Token::PremiumHairline); }
    QColor premiumCardFill() const { return resolve(Token::PremiumCardFill); }
    QColor premiumHoverFill() const { return resolve(Token::PremiumHoverFill); }
    QColor premiumSurface() const { return resolve(Token::PremiumSurface); }
    QColor paletteTextPrimary() const { return resolve(Token::PaletteTextPrimary); }
    QColor paletteTextSecondary() const { return resolve(Token::PaletteTextSecondary); }
    QColor paletteTextTertiary() const { return resolve(Token::PaletteTextTertiary); }
    QColor paletteTextMuted() const { return resolve(Token::PaletteTextMuted); }
    QColor paletteAccentText() const { return resolve(Token::PaletteAccentText); }
    QColor paletteMuted() const { return resolve(Token::PaletteMuted); }
    QColor palettePositive() const { return resolve(Token::PalettePositive); }
    QColor paletteNegative() const { return resolve(Token::PaletteNegative); }
    QColor paletteWarning() const { return resolve(Token::PaletteWarning); }
    QColor palettePositiveBright() const { return resolve(Token::PalettePositiveBright); }
    QColor paletteNegativeBright() const { return resolve(Token::PaletteNegativeBright); }
    QColor paletteWarningBright() const { return resolve(Token::PaletteWarningBright); }
    QColor paletteBorder() const { return resolve(Token::PaletteBorder); }
    QColor paletteSubtleFill() const { return resolve(Token::PaletteSubtleFill); }
    QColor paletteAccentSoft() const { return resolve(Token::PaletteAccentSoft); }
    QColor palettePillSelectedFill() const { return resolve(Token::PalettePillSelectedFill); }
    QColor palettePillSelectedText() const { return resolve(Token::PalettePillSelectedText); }

Q_SIGNALS:
    // The shared NOTIFY signal of the properties. It carries no value: a binding that depends on a
    // colour evaluates again and calls the getter, which by then sees the theme's new state.
    void changed();

private:
    // The one place where the theme's state meets the table. With the theme dark, PremiumAccent
    // gives 0x4A98E0; otherwise it gives 0x0477D9.
    QColor resolve(Token token) const;

    // Read at each resolve, so there is no second dark flag here that could fall out of step with
    // the theme.
    const Theme &m_theme;
};

} // namespace fenlark::ui
