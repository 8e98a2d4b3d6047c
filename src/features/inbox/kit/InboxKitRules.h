#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::inbox {

// What the inbox's small controls decide from the values they are given: the checkbox's mark
// and spoken value, the icon button's tooltip and the category glyph's look.
class InboxKitRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class CheckboxMark { None, Check, Bar };
    Q_ENUM(CheckboxMark)

    using QObject::QObject;

    // On wins over mixed.
    Q_INVOKABLE static fenlark::inbox::InboxKitRules::CheckboxMark checkboxMark(bool isOn, bool isMixed);
    // "Checked", "Mixed" or "Unchecked".
    Q_INVOKABLE static QString checkboxValue(bool isOn, bool isMixed);
    // The tooltip when there is one, else the label.
    Q_INVOKABLE static QString iconButtonTooltip(const QString &tooltip, const QString &label);
    // A glyph with an emoji shows it; otherwise it is a dot.
    Q_INVOKABLE static bool glyphShowsEmoji(const QString &icon);
    // The dot's colour: three or six hex digits, one "#" in front allowed; `fallback` otherwise.
    Q_INVOKABLE static QColor glyphColor(const QString &hex, const QColor &fallback);
};

} // namespace fenlark::inbox
