#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

// What the category colour and icon pickers show for the text they edit: which swatch or tile is
// selected, the custom well's colour and the preview text. The colour text is six hex digits
// without "#"; the icon an emoji, empty for none.
class CategoryPickerRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList palette READ palette CONSTANT FINAL)
    Q_PROPERTY(QStringList presetIcons READ presetIcons CONSTANT FINAL)

public:
    using QObject::QObject;

    // The settings picker's eleven colours, as stored: without "#".
    static QStringList palette();
    static QStringList presetIcons();

    // The entry's digits, letter case aside; the text is compared as it is (a "#" in front
    // selects nothing).
    Q_INVOKABLE static bool isSwatchSelected(const QString &selected, const QString &entry);
    // No swatch is selected.
    Q_INVOKABLE static bool isCustomColor(const QString &selected);
    // The text's colour; the accent when it does not read.
    Q_INVOKABLE static QColor displayColor(const QString &selected, bool dark);
    Q_INVOKABLE static QString previewText(const QString &selected);
    // What the custom well stores for a chosen colour: its six digits, opacity dropped.
    Q_INVOKABLE static QString storedColor(const QColor &color);

    Q_INVOKABLE static bool isPresetIconSelected(const QString &selected, const QString &preset);
    // An icon that no preset tile shows.
    Q_INVOKABLE static bool isCustomIcon(const QString &selected);
    // What pressing a preset tile leaves: the preset, or no icon when it was already chosen.
    Q_INVOKABLE static QString toggledIcon(const QString &selected, const QString &preset);
};

} // namespace fenlark::transactionforms
