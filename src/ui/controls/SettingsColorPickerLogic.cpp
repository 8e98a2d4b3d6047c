/*
 * Answers the settings colour picker's questions from one static preset table and from the value's
 * text, keeping nothing between calls. The table feeds both the list shown in QML and the test for
 * a custom value, so a changed preset reaches both. Text is read through parseHex(), which
 * colorFromText() and panelColor() wrap with different fallbacks.
 */
#include "ui/controls/SettingsColorPickerLogic.h"

#include "ui/kit/ColorMath.h"
#include "ui/kit/ColorToken.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::ui {

const std::array<SettingsColorPickerLogic::Preset, 11> &SettingsColorPickerLogic::presetTable()
{
    // The names are only marked for translation here; presets() looks them up, so the context
    // string must be the same in both places.
    static constexpr std::array<Preset, 11> table{{
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Red"), "#EF4444"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Orange"), "#F97316"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Yellow"), "#EAB308"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Green"), "#22C55E"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Blue"), "#3B82F6"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Indigo"), "#6366F1"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Purple"), "#A855F7"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Pink"), "#EC4899"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Brown"), "#A16207"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Black"), "#000000"},
        {QT_TRANSLATE_NOOP("SettingsColorPicker", "Grey"), "#808080"},
    }};
    return table;
}

QVariantList SettingsColorPickerLogic::presets()
{
    QVariantList list;
    for (const Preset &preset : presetTable()) {
        list << QVariantMap{{QStringLiteral("name"), QCoreApplication::translate("SettingsColorPicker", preset.name)},
                            {QStringLiteral("value"), QString::fromLatin1(preset.value)}};
    }
    return list;
}

QList<QColor> SettingsColorPickerLogic::rainbow()
{
    QList<QColor> stops;
    // Written out apart from the preset table, so a changed preset does not change its stop.
    // Indigo, Brown, Black and Grey have no stop.
    for (const char *value : {"#EF4444", "#F97316", "#EAB308", "#22C55E", "#3B82F6", "#A855F7", "#EC4899", "#EF4444"})
        stops << QColor::fromString(QLatin1StringView(value));
    return stops;
}

std::optional<QColor> SettingsColorPickerLogic::parseHex(const QString &text)
{
    return kit::colorFromHex(text, kit::HexColorOptions::settingsField());
}

QColor SettingsColorPickerLogic::colorFromText(const QString &text)
{
    return parseHex(text).value_or(QColor());
}

QString SettingsColorPickerLogic::valueForColor(const QColor &color)
{
    return QLatin1Char('#') + kit::hexFromColor(color);
}

bool SettingsColorPickerLogic::isPresetSelected(const QString &value, const QString &preset)
{
    // Compares text, not colours: "#ef4444" selects Red, while "EF4444" without its hash does not.
    return value.compare(preset, Qt::CaseInsensitive) == 0;
}

bool SettingsColorPickerLogic::isCustom(const QString &value)
{
    return std::none_of(presetTable().begin(), presetTable().end(), [&value](const Preset &preset) {
        return isPresetSelected(value, QString::fromLatin1(preset.value));
    });
}

QColor SettingsColorPickerLogic::panelColor(const QString &value, bool dark)
{
    // Text that does not read, such as "#EF444" with five digits, falls through to the accent.
    if (const std::optional<QColor> color = parseHex(value))
        return *color;
    return kit::resolveColor(kit::ColorToken::Accent, dark);
}

} // namespace fenlark::ui
