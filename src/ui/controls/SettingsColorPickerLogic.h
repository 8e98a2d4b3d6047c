#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace fenlark::ui {

// What the settings colour picker decides: its presets, which swatch is selected, and reading
// and writing its "#RRGGBB" text.
class SettingsColorPickerLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{name, value}] in display order.
    Q_PROPERTY(QVariantList presets READ presets CONSTANT FINAL)
    // The custom swatch's rainbow: eight evenly spaced stops, the last repeating the first.
    Q_PROPERTY(QList<QColor> rainbow READ rainbow CONSTANT FINAL)

public:
    struct Preset
    {
        const char *name;
        const char *value;
    };

    using QObject::QObject;

    static const std::array<Preset, 11> &presetTable();
    static QVariantList presets();
    static QList<QColor> rainbow();

    // Only "#" and spaces are trimmed, from the ends; then exactly six hex digits.
    static std::optional<QColor> parseHex(const QString &text);

    // QML forms: an invalid colour when the text does not read.
    Q_INVOKABLE static QColor colorFromText(const QString &text);
    // "#" and six upper-case digits, as the picker writes a chosen colour.
    Q_INVOKABLE static QString valueForColor(const QColor &color);
    Q_INVOKABLE static bool isPresetSelected(const QString &value, const QString &preset);
    // The value matches no preset, whether or not it reads as a colour.
    Q_INVOKABLE static bool isCustom(const QString &value);
    // What the colour panel opens on: the value's colour, else the accent.
    Q_INVOKABLE static QColor panelColor(const QString &value, bool dark);
};

} // namespace fenlark::ui
