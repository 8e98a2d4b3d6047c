/*
 * Pure functions turn a tile's measured size, colours and amount into its size class, fill and
 * texts. showsShare builds on tileSize, so moving a class limit also moves where the share
 * appears.
 */
#include "features/recurring/treemap/rules/TreemapTileRules.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::recurring::treemap {

namespace {

struct TileTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringTreemap)
};

} // namespace

double areaHeight(double width)
{
    // Written as a negated test so that a NaN width lands here too.
    if (!(width > 0))
        return 300;
    // From 640 on, the height follows the width: 640 gives 230.4, raised to 300, and 1000 gives
    // 360. The height therefore drops from 340 to 300 at this limit.
    if (width < 640)
        return 340;
    // Clamped before rounding, so an enormous width cannot overflow.
    return std::round(std::clamp(width * 0.36, 300.0, 420.0));
}

TileSize tileSize(double width, double height)
{
    // Both sides must reach a class's limits: 400 × 100 is Medium and 400 × 60 is Small.
    if (width >= 180 && height >= 120)
        return TileSize::Large;
    if (width >= 100 && height >= 70)
        return TileSize::Medium;
    return TileSize::Small;
}

bool showsShare(double width, double height)
{
    const TileSize size = tileSize(width, height);
    return size == TileSize::Large || (size == TileSize::Medium && width >= 150);
}

QColor tileFill(const QColor &canvas, const QColor &tint, bool hovered)
{
    constexpr double tintOpacity = 0.46;
    constexpr double hoverBrightness = 0.06;
    const double lift = hovered ? hoverBrightness : 0;
    // Black over a white ground gives 0.54, or 0.60 hovered; the clamp holds a lifted white at 1.
    const auto channel = [&](double ground, double over) {
        return std::clamp(ground * (1 - tintOpacity) + over * tintOpacity + lift, 0.0, 1.0);
    };
    const QColor g = canvas.toRgb();
    // Without a valid tint the canvas is mixed with itself and comes out unchanged, apart from the
    // hover lift.
    const QColor t = tint.isValid() ? tint.toRgb() : g;
    return QColor::fromRgbF(float(channel(g.redF(), t.redF())), float(channel(g.greenF(), t.greenF())),
                            float(channel(g.blueF(), t.blueF())), g.alphaF());
}

QString amountLabel(double monthly, bool perMonthSuffix)
{
    const QString amount = ui::MoneyText::full(monthly);
    return perMonthSuffix ? TileTr::tr("%1/mo").arg(amount) : amount;
}

QString tileAccessibleName(const QString &name, double monthly, const QString &share, bool isStale)
{
    const QString amount = ui::MoneyText::full(monthly);
    return isStale ? TileTr::tr("%1, %2 per month, %3 of outflow, stale").arg(name, amount, share)
                   : TileTr::tr("%1, %2 per month, %3 of outflow").arg(name, amount, share);
}

} // namespace fenlark::recurring::treemap
