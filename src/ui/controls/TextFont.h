#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The app-wide text font token: Manrope at a size in logical pixels (the design's points) and a
// weight. QML: `font: TextFont.manrope(14, Font.Medium)`.
class TextFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The weight-axis value of a font weight (Thin and ExtraLight 200 … ExtraBold and Black 800,
    // anything off the standard steps 400), clamped to [lower, upper].
    static int weightAxisValue(int weight, int lower, int upper);

    // Never fails: without the Manrope faces Qt falls back to the system font at the same size.
    // `tracking` adds that many pixels between letters.
    Q_INVOKABLE static QFont manrope(qreal size, int weight, qreal tracking = 0);
    // The system's monospaced face at a size in logical pixels.
    Q_INVOKABLE static QFont monospaced(qreal size);
    // Stand-in for the design kit's display-face builder until it is in place: Space Grotesk at
    // a drawn size, its weight clamped to the faces there are (300 to 700).
    Q_INVOKABLE static QFont brandDisplayStandIn(qreal size, int weight, bool tabularDigits, qreal tracking = 0);
};

} // namespace fenlark::ui
