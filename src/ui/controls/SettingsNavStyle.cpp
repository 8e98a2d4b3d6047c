/*
 * Works out one settings navigation row's look from four flags, keeping no state; the order of the
 * tests decides which flag wins.
 */
#include "ui/controls/SettingsNavStyle.h"

#include "ui/kit/ColorToken.h"

#include <QFont>

namespace fenlark::ui {

SettingsNavRowLook SettingsNavStyle::rowLook(bool danger, bool current, bool hovered, bool dark)
{
    using K = kit::ColorToken;
    const auto color = [dark](K token) { return kit::resolveColor(token, dark); };
    SettingsNavRowLook look;
    if (danger)
        look.text = color(K::DesktopNegative);
    else if (current)
        look.text = color(K::DesktopAccentText);
    else if (hovered)
        look.text = color(K::TextPrimary);
    else
        look.text = color(K::DesktopTextTertiary);
    // Only an idle dangerous row is dimmed; hovering it or making it current restores full
    // opacity.
    look.textOpacity = danger && !current && !hovered ? 0.8 : 1.0;
    look.weight = current ? QFont::DemiBold : QFont::Medium;
    // A dangerous row gets a marker only when current, not on hover.
    if (current)
        look.marker = danger ? color(K::DesktopNegative) : color(K::Accent);
    else if (hovered && !danger)
        look.marker = color(K::DesktopTextMuted);
    else
        look.marker = QColor(Qt::transparent);
    return look;
}

} // namespace fenlark::ui
