#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The one face the controls draw outside the brand type: the system's monospaced face, for
// codes, keys and hex values. Brand text comes from Theme's builders.
// QML: `font: TextFont.monospaced(14 / 0.82)`.
class TextFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The system's monospaced face at a size in logical pixels.
    Q_INVOKABLE static QFont monospaced(qreal size);
};

} // namespace fenlark::ui
