#include "ui/controls/MacSettingsNavStyle.h"

#include "ui/controls/ControlsKitColors.h"

#include <QFont>

namespace fenlark::ui {

MacSettingsNavRowLook MacSettingsNavStyle::rowLook(bool danger, bool current, bool hovered, bool dark)
{
    using K = ControlsKitColors::Token;
    const auto kit = [dark](K token) { return ControlsKitColors::token(token).resolve(dark); };
    MacSettingsNavRowLook look;
    if (danger)
        look.text = kit(K::PaletteNegative);
    else if (current)
        look.text = kit(K::PaletteAccentText);
    else if (hovered)
        look.text = kit(K::PaletteTextPrimary);
    else
        look.text = kit(K::PaletteTextTertiary);
    look.textOpacity = danger && !current && !hovered ? 0.8 : 1.0;
    look.weight = current ? QFont::DemiBold : QFont::Medium;
    if (current)
        look.marker = danger ? kit(K::PaletteNegative) : kit(K::PremiumAccent);
    else if (hovered && !danger)
        look.marker = kit(K::PaletteTextMuted);
    else
        look.marker = QColor(Qt::transparent);
    return look;
}

} // namespace fenlark::ui
