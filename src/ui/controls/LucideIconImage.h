#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::ui {

// Names the Lucide icon images: "lucide." + name + the stroke's suffix, served by the "icons"
// image provider in a given colour.
class LucideIconImage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Raw values are the image-name suffixes: "" (standard), ".s19" (light), ".s22" (heavy).
    enum Stroke { Standard, Light, Heavy };
    Q_ENUM(Stroke)

    using QObject::QObject;

    static QString suffix(Stroke stroke);
    // Exactly the three suffixes; anything else gives no stroke.
    static std::optional<Stroke> strokeFromSuffix(QStringView suffix);
    static QString imageName(const QString &name, Stroke stroke);

    // The provider address of the icon drawn in `color`; an unknown stroke counts as standard.
    Q_INVOKABLE static QUrl source(const QString &name, int stroke, const QColor &color);
};

} // namespace fenlark::ui
