/*
 * Keeps a compile-time table of light and dark colour pairs and answers colour reads from it. A
 * getter calls resolve, which takes the pair from the static token lookup and picks one half by
 * the theme's current dark flag, so no resolved colour is cached. A dark change in the theme is
 * passed on as changed, which makes QML bindings read again.
 */
#include "ui/controls/ControlsKitColors.h"

#include "ui/Theme.h"

#include <array>

namespace fenlark::ui {

namespace {

// In the order of ControlsKitColors::Token.
constexpr std::array<ColorToken, std::size_t(ControlsKitColors::Token::Count)> kTokens{{
    {hexColor(0x0B1323), hexColor(0xEDF2FB)}, // premiumTextPrimary
    {hexColor(0x0477D9), hexColor(0x4A98E0)}, // premiumAccent
    {hexColor(0x0F172A, 0.12), hexColor(0x94A3B8, 0.18)}, // premiumHairline
    {hexColor(0xFFFFFF, 0.98), hexColor(0x202A3A, 0.74)}, // premiumCardFill
    {hexColor(0xFFFFFF), hexColor(0x2B374A, 0.92)}, // premiumHoverFill
    {hexColor(0xFCFDFF), hexColor(0x131C29)}, // premiumSurface
    {hexColor(0x0B1323), hexColor(0xEDF2FB)}, // paletteTextPrimary
    {hexColor(0x243247), hexColor(0xB7C1D2)}, // paletteTextSecondary
    {hexColor(0x475569), hexColor(0xB4BDCC)}, // paletteTextTertiary
    {hexColor(0x64748B), hexColor(0x8F9BB0)}, // paletteTextMuted
    {hexColor(0x0477D9), hexColor(0x8CB8FF)}, // paletteAccentText
    {hexColor(0x5B6B82), hexColor(0x9AA6BA)}, // paletteMuted
    {hexColor(0x047857), hexColor(0x6EE0A0)}, // palettePositive
    {hexColor(0xBE123C), hexColor(0xFF9F99)}, // paletteNegative
    {hexColor(0xB45309), hexColor(0xFFC266)}, // paletteWarning
    {hexColor(0x10B981), hexColor(0x4FD592)}, // palettePositiveBright
    {hexColor(0xE11D48), hexColor(0xFF7A73)}, // paletteNegativeBright
    {hexColor(0xF59E0B), hexColor(0xFFB547)}, // paletteWarningBright
    {hexColor(0x0F172A, 0.09), hexColor(0xFFFFFF, 0.07)}, // paletteBorder
    {hexColor(0x0F172A, 0.08), hexColor(0xFFFFFF, 0.08)}, // paletteSubtleFill
    {hexColor(0x0477D9, 0.08), hexColor(0x4A98E0, 0.16)}, // paletteAccentSoft
    {hexColor(0x0B1323), hexColor(0xEEF2F8)}, // palettePillSelectedFill
    {hexColor(0xFFFFFF), hexColor(0x0B111C)}, // palettePillSelectedText
}};

} // namespace

ColorToken ControlsKitColors::token(Token token)
{
    // The enumerator's number is the row index, so PremiumHairline, number 2, gives the third row.
    // Rows left out at the end would still compile and read as fully transparent. Passing Count
    // makes at() throw std::out_of_range.
    return kTokens.at(std::size_t(token));
}

ControlsKitColors::ControlsKitColors(const Theme &theme, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
{
    // Signal to signal, with this object as receiver, so Qt drops the connection when it is
    // destroyed.
    connect(&theme, &Theme::darkChanged, this, &ControlsKitColors::changed);
}

QColor ControlsKitColors::resolve(Token token) const
{
    return ControlsKitColors::token(token).resolve(m_theme.dark());
}

} // namespace fenlark::ui
