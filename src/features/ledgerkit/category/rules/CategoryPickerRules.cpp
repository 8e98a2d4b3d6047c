/*
 * Answers the colour and icon pickers' questions from the text being edited and keeps no choice of
 * its own. The lists that fill the swatches and tiles also decide whether a choice is a preset or
 * a custom one, so a change to either list moves that boundary too.
 */
#include "features/ledgerkit/category/rules/CategoryPickerRules.h"

#include "ui/controls/SettingsColorPickerLogic.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/ColorToken.h"

#include <algorithm>

namespace fenlark::transactionforms {

QStringList CategoryPickerRules::palette()
{
    QStringList entries;
    // Without the "#", entries have the same shape as the stored text and can be compared with it
    // directly.
    for (const auto &preset : ui::SettingsColorPickerLogic::presetTable())
        entries << QString::fromLatin1(preset.value).remove(u'#');
    return entries;
}

QStringList CategoryPickerRules::presetIcons()
{
    static const QStringList icons = QString::fromUtf8("🛒 🍔 🏠 🚗 💡 🎉 💼 💰 🎁 ✈️ 🏥 📱 👕 📚 🐶 💳").split(u' ');
    return icons;
}

bool CategoryPickerRules::isSwatchSelected(const QString &selected, const QString &entry)
{
    return selected.compare(entry, Qt::CaseInsensitive) == 0;
}

bool CategoryPickerRules::isCustomColor(const QString &selected)
{
    const QStringList entries = palette();
    // Text with a "#" in front matches no entry, so it counts as custom even when its digits are a
    // preset's.
    return std::none_of(entries.begin(), entries.end(), [&selected](const QString &entry) { return isSwatchSelected(selected, entry); });
}

QColor CategoryPickerRules::displayColor(const QString &selected, bool dark)
{
    return ui::kit::colorFromHex(selected).value_or(ui::kit::resolveColor(ui::kit::ColorToken::Accent, dark));
}

QString CategoryPickerRules::previewText(const QString &selected)
{
    return QLatin1Char('#') + selected.toUpper();
}

QString CategoryPickerRules::storedColor(const QColor &color)
{
    return ui::kit::hexFromColor(color);
}

bool CategoryPickerRules::isPresetIconSelected(const QString &selected, const QString &preset)
{
    // The empty check keeps "no icon" from matching an empty preset.
    return !selected.isEmpty() && selected == preset;
}

bool CategoryPickerRules::isCustomIcon(const QString &selected)
{
    // No icon is neither preset nor custom.
    return !selected.isEmpty() && !presetIcons().contains(selected);
}

QString CategoryPickerRules::toggledIcon(const QString &selected, const QString &preset)
{
    // With 🛒 chosen, pressing 🛒 gives empty text and pressing 🍔 gives 🍔.
    return isPresetIconSelected(selected, preset) ? QString() : preset;
}

} // namespace fenlark::transactionforms
