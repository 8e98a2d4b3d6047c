#include "ui/controls/TextFont.h"

#include "ui/BrandFontLoader.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace fenlark::ui {

namespace {

constexpr int kLowestAxis = 200;
constexpr int kHighestAxis = 800;
constexpr qreal kPointsPerInch = 72.0;

// What Qt converts point sizes with; without a screen it assumes 96 dots per inch.
qreal fontDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96.0;
}

} // namespace

int TextFont::weightAxisValue(int weight, int lower, int upper)
{
    int axis = 400;
    switch (weight) {
    case QFont::Thin:
    case QFont::ExtraLight: axis = 200; break;
    case QFont::Light: axis = 300; break;
    case QFont::Normal: axis = 400; break;
    case QFont::Medium: axis = 500; break;
    case QFont::DemiBold: axis = 600; break;
    case QFont::Bold: axis = 700; break;
    case QFont::ExtraBold:
    case QFont::Black: axis = 800; break;
    default: break;
    }
    return std::min(std::max(axis, lower), upper);
}

QFont TextFont::manrope(qreal size, int weight, qreal tracking)
{
    QFont font{QString(BrandFontLoader::textFamily)};
    // QFont keeps whole pixel sizes only; a point size carries fractions (12.5, 13.5) through.
    font.setPointSizeF(size * kPointsPerInch / fontDpi());
    font.setWeight(QFont::Weight(weightAxisValue(weight, kLowestAxis, kHighestAxis)));
    font.setItalic(false);
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QFont TextFont::monospaced(qreal size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(size * kPointsPerInch / fontDpi());
    return font;
}

QFont TextFont::brandDisplayStandIn(qreal size, int weight, bool tabularDigits, qreal tracking)
{
    QFont font{QString(tabularDigits ? BrandFontLoader::displayTabularFamily : BrandFontLoader::displayFamily)};
    font.setPointSizeF(size * kPointsPerInch / fontDpi());
    font.setWeight(QFont::Weight(weightAxisValue(weight, 300, 700)));
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

} // namespace fenlark::ui
