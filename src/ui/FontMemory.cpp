/*
 * Turns the font keys a BrandFont was asked for into one compact JSON string in the settings, and
 * back into keys. What is read back passes a range check entry by entry before it can reach
 * load(), which builds one font at a time. Writing and reading both stop at maxFonts.
 */
#include "ui/FontMemory.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <cmath>

namespace fenlark::ui {

namespace {

using Key = kit::BrandFont::CacheKey;

constexpr qsizetype kMaxNameLength = 128;

// The field names must match those fromJson() looks up: a name changed on one side only reads back
// as a default value.
QJsonObject toJson(const Key &key)
{
    return {{QStringLiteral("family"), key.family},
            {QStringLiteral("size"), key.size},
            {QStringLiteral("axis"), key.axisValue},
            {QStringLiteral("style"), key.style},
            {QStringLiteral("tabular"), key.monospacedDigit},
            {QStringLiteral("italic"), key.italic}};
}

// A missing or wrongly typed field reads as empty, 0 or false. Without a family, size or axis the
// entry is then refused below; without a style or a flag it is still accepted.
std::optional<Key> fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    Key key;
    key.family = object.value(QStringLiteral("family")).toString();
    key.size = object.value(QStringLiteral("size")).toDouble();
    key.axisValue = object.value(QStringLiteral("axis")).toDouble();
    key.style = object.value(QStringLiteral("style")).toString();
    key.monospacedDigit = object.value(QStringLiteral("tabular")).toBool();
    key.italic = object.value(QStringLiteral("italic")).toBool();
    // The settings file is the user's to edit: nothing that would make an absurd font.
    const bool sane = !key.family.isEmpty() && key.family.size() <= kMaxNameLength && key.style.size() <= kMaxNameLength
        && std::isfinite(key.size) && key.size > 0 && key.size <= 512 && std::isfinite(key.axisValue)
        && key.axisValue >= 1 && key.axisValue <= 1000;
    return sane ? std::optional<Key>(key) : std::nullopt;
}

} // namespace

void FontMemory::remember(QSettings &settings, const kit::BrandFont &fonts)
{
    QJsonArray list;
    for (const Key &key : fonts.requestedKeys()) {
        // Keys come in the order requestedKeys() gives them, so a list that is too long loses its
        // tail.
        if (list.size() == maxFonts)
            break;
        list.append(toJson(key));
    }
    settings.setValue(QLatin1String(settingsKey), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

QList<Key> FontMemory::remembered(const QSettings &settings)
{
    // An absent setting, or text that is not a JSON array, ends up as an empty array and so as an
    // empty result.
    const QJsonArray list =
        QJsonDocument::fromJson(settings.value(QLatin1String(settingsKey)).toString().toUtf8()).array();
    QList<Key> keys;
    for (const QJsonValue &value : list) {
        // Counts accepted keys only, so refused entries take no place from later ones.
        if (keys.size() == maxFonts)
            break;
        if (const auto key = fromJson(value))
            keys.append(*key);
    }
    return keys;
}

void FontMemory::load(kit::BrandFont &fonts, const Key &key)
{
    // Asking for a metric loads the engine the font's text is laid out with.
    QFontMetricsF(fonts.prepare(key)).height();
}

} // namespace fenlark::ui
