#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The four tones that settings rows, notes, statuses and row icons colour themselves with.
class SettingsTone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // NoTone stands for a piece given no tone; each piece has its own colour for that.
    enum Tone { NoTone = -1, Muted, Positive, Negative, Warning };
    Q_ENUM(Tone)

    using QObject::QObject;

    // Text, glyph and note colour of a tone; `fallback` for NoTone.
    Q_INVOKABLE static QColor textColor(int tone, bool dark, const QColor &fallback = QColor());
    // The row icon's circle, before its 14 % opacity.
    Q_INVOKABLE static QColor fillColor(int tone, bool dark);
};

} // namespace fenlark::ui
