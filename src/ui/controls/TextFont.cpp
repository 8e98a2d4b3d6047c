#include "ui/controls/TextFont.h"

#include "ui/Theme.h"

#include <QFontDatabase>
#include <QFontInfo>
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

TextFont::TextFont(Theme &theme, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
{
}

QFont TextFont::manrope(qreal size, int weight, qreal tracking) const
{
    const QFont font = m_theme.manrope(size, weight);
    return tracking != 0 ? m_theme.tracked(font, tracking) : font;
}

QFont TextFont::withFixedPitch(QFont font)
{
    // Some monospaced faces (Noto Sans Mono) carry no fixed spacing in fontconfig, so Qt cannot
    // tell them from proportional ones; the face the setup script installs is known to be one.
    // Without it the font stays as it is: any other face the font database calls fixed may be
    // an emoji face.
    const QString installed = QStringLiteral("DejaVu Sans Mono");
    if (!QFontInfo(font).fixedPitch() && QFontDatabase::isFixedPitch(installed))
        font.setFamilies({installed});
    return font;
}

QFont TextFont::monospaced(qreal size)
{
    QFont font = withFixedPitch(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // QFont keeps whole pixel sizes only; a point size carries the fraction through.
    font.setPointSizeF(size * kPointsPerInch / fontDpi());
    return font;
}

} // namespace fenlark::ui
