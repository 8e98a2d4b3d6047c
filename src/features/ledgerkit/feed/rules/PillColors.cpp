/*
 * Works out the label, fill, outline and dot colours of category pills from a colour text.
 * PillColors::forHex is the entry point: it looks the text up in a process-wide cache and on a
 * miss has colorsOf compute the set, with pillTextMixPercent choosing how strongly the colour
 * tints the label. The references it returns stay valid for the life of the process, so callers
 * can keep pointers to them.
 */
#include "features/ledgerkit/feed/rules/PillColors.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "ui/kit/ColorMath.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

namespace fenlark::transactions {

namespace {

// Undoes the sRGB transfer curve for one channel from 0 to 1, since luminance weights apply to
// linear light.
double linear(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The primary text colour of each appearance, which pill labels are mixed from.
const QColor kInk[2] = {QColor(11, 19, 35), QColor(237, 242, 251)};
// The neutral pill: slate text, card fill and hairline outline of each appearance.
const QColor kNeutralText[2] = {QColor(71, 85, 105), QColor(180, 189, 204)};
const QColor kNeutralFill[2] = {QColor::fromRgbF(1, 1, 1, 0.98f), QColor::fromRgbF(32 / 255.f, 42 / 255.f, 58 / 255.f, 0.74f)};
const QColor kNeutralBorder[2] = {QColor::fromRgbF(15 / 255.f, 23 / 255.f, 42 / 255.f, 0.12f),
                                  QColor::fromRgbF(148 / 255.f, 163 / 255.f, 184 / 255.f, 0.18f)};

PillColors colorsOf(std::optional<std::string_view> text)
{
    PillColors colors;
    const std::optional<QColor> base =
        text ? ui::kit::colorFromHex(records::qstr(*text), ui::kit::HexDigits::ThreeOrSix)
             : std::nullopt;
    // Reached both for no text and for one that does not parse as a hex colour.
    if (!base) {
        for (int i = 0; i < 2; ++i) {
            colors.text[i] = kNeutralText[i];
            colors.fill[i] = kNeutralFill[i];
            colors.border[i] = kNeutralBorder[i];
        }
        colors.dot = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        return colors;
    }
    // The share depends on the colour alone, so both appearances mix the same percentage into
    // their different inks.
    const double mix = pillTextMixPercent(*base) / 100.0;
    for (int i = 0; i < 2; ++i) {
        colors.text[i] = ui::kit::blend(kInk[i], *base, mix);
        colors.fill[i] = ui::kit::withOpacity(*base, 0.125);
        colors.border[i] = ui::kit::withOpacity(*base, 0.25);
    }
    colors.dot = *base;
    return colors;
}

} // namespace

bool PillColors::operator==(const PillColors &other) const
{
    for (int i = 0; i < 2; ++i)
        if (text[i] != other.text[i] || fill[i] != other.fill[i] || border[i] != other.border[i])
            return false;
    return dot == other.dot;
}

QColor markColor(std::optional<std::string_view> text)
{
    return picker::markColor(text);
}

int pillTextMixPercent(const QColor &color)
{
    // Converted first, so that a colour held in another model is measured by its RGB channels.
    const QColor rgb = color.toRgb();
    const double luminance =
        0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    // Pure green has luminance 0.7152 and gets 20, pure red has 0.2126 and gets 48, and an orange
    // of (255, 165, 0) has about 0.48 and gets 36.
    if (luminance < 0.03 || luminance > 0.7)
        return 20;
    return luminance > 0.45 ? 36 : 48;
}

const PillColors &PillColors::forHex(std::optional<std::string_view> text)
{
    // Values are boxed so that references handed out stay put as the map grows.
    static std::unordered_map<std::string, std::unique_ptr<const PillColors>> cache;
    const std::string key(text.value_or(std::string_view()));
    auto found = cache.find(key);
    // An unreadable text is cached under its own key, so its neutral set is a different object
    // from the one for no colour.
    if (found == cache.end())
        found = cache.emplace(key, std::make_unique<const PillColors>(colorsOf(key.empty() ? std::nullopt : text))).first;
    return *found->second;
}

} // namespace fenlark::transactions
