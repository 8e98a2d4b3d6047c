/*
 * Turns a row's danger, current and hovered flags and the theme into its text colour, opacity,
 * weight and marker, keeping no state between calls.
 */
#include "ui/controls/MacSettingsNavStyle.h"

#include "ui/kit/ColorToken.h"

#include <QFont>

namespace fenlark::ui {

MacSettingsNavRowLook MacSettingsNavStyle::rowLook(bool danger, bool current, bool hovered, bool dark)
{
    using K = kit::ColorToken;
    const auto color = [dark](K token) { return kit::resolveColor(token, dark); };
    MacSettingsNavRowLook look;
    if (danger)
        look.text = color(K::MacNegative);
    else if (current)
        look.text = color(K::MacAccentText);
    else if (hovered)
        look.text = color(K::TextPrimary);
    else
        look.text = color(K::MacTextTertiary);
    // Only a resting danger row is dimmed. Hovering one that is not current raises it to 1.0 but
    // leaves its marker transparent.
    look.textOpacity = danger && !current && !hovered ? 0.8 : 1.0;
    look.weight = current ? QFont::DemiBold : QFont::Medium;
    if (current)
        look.marker = danger ? color(K::MacNegative) : color(K::Accent);
    else if (hovered && !danger)
        look.marker = color(K::MacTextMuted);
    else
        look.marker = QColor(Qt::transparent);
    return look;
}

} // namespace fenlark::ui
