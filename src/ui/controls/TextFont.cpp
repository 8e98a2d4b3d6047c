#include "ui/controls/TextFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace fenlark::ui {

namespace {

constexpr qreal kPointsPerInch = 72.0;

// What Qt converts point sizes with; without a screen it assumes 96 dots per inch.
qreal fontDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96.0;
}

} // namespace

QFont TextFont::monospaced(qreal size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFont keeps whole pixel sizes only; a point size carries the fraction through.
    font.setPointSizeF(size * kPointsPerInch / fontDpi());
    return font;
}

} // namespace fenlark::ui
