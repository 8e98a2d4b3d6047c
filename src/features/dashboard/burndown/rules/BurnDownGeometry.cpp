/*
 * Computes where the parts of the burn-down chart go, from the arguments alone. burnDownGeometry
 * fixes the scale and the plot frame, maps today through them, finds where the line passes the
 * budget, and then places the crossing label and the badge. Later steps read fields set by earlier
 * ones, so their order matters.
 */
#include "features/dashboard/burndown/rules/BurnDownGeometry.h"

#include <algorithm>
#include <cmath>

namespace fenlark::dashboard::burndown {

namespace {

// Leaves air above the higher of spend and budget: 120 spent against 100 gives a top value of
// 129.6.
constexpr double kTopHeadroom = 1.08;
constexpr double kTodayFractionMin = 0.1;
constexpr double kTodayFractionMax = 0.9;
constexpr double kCrossingLabelGap = 0.3;
constexpr double kCrossingLabelMin = 0.2;
constexpr double kBadgeGap = 8;
constexpr double kBadgeDrop = 14;

// Days between the 1st and the month's last day; at least 1, so a one-day month divides by 1.
double daySpan(int daysInMonth)
{
    return std::max(daysInMonth - 1, 1);
}

} // namespace

charts::PlotFrame burnDownFrame(double width, int daysInMonth, double topValue)
{
    charts::PlotFrame frame(QSizeF(width, kPlotHeight), {0, kTopY, 0, kPlotHeight - kZeroY});
    frame.setXDomain(1, 1 + daySpan(daysInMonth));
    frame.setYDomain(0, topValue);
    return frame;
}

double burnDownY(double amount, double topValue)
{
    // y depends on the top value alone, so the width of 0 and the two-day month are mere fillers.
    return burnDownFrame(0, 2, topValue).mapY(amount);
}

double burnDownX(double day, int daysInMonth, double width)
{
    return burnDownFrame(width, daysInMonth, 1).mapX(day);
}

BurnDownGeometry burnDownGeometry(const BurnDownInput &input)
{
    BurnDownGeometry g;
    const double w = input.width;
    const double budget = input.budget;
    g.last = input.points.empty() ? 0 : input.points.back().y();
    // Judged by the last point, so a series that went over and came back under does not count as
    // over budget.
    g.overBudget = budget > 0 && g.last > budget;
    // The scale follows the last point, not the series' maximum.
    g.topValue = kTopHeadroom * std::max(std::max(g.last, budget), 1.0);
    g.frame = burnDownFrame(w, input.daysInMonth, g.topValue);
    g.dayDomainMax = g.frame.xMax();
    g.todayX = g.frame.mapX(input.day);
    g.dotY = g.frame.mapY(g.last);
    g.todayIsLastDay = input.day >= input.daysInMonth;

    g.crossX = w;
    if (g.overBudget) {
        const auto first = std::find_if(input.points.begin(), input.points.end(),
                                        [budget](const QPointF &p) { return p.y() > budget; });
        if (first == input.points.end()) {
            g.crossX = w * (input.daysInMonth - 1) / daySpan(input.daysInMonth);
        } else {
            g.crossingDay = static_cast<int>(first->x());
            if (first == input.points.begin()) {
                g.crossX = 0;
            } else {
                const QPointF &p0 = *(first - 1);
                const QPointF &p1 = *first;
                // p0 is at or under the budget and p1 above it. With 80 on day 4, 120 on day 5 and
                // a budget of 100, f is 0.5; in a 31-day month 300 wide, crossX is 35.
                const double f = p1.y() > p0.y() ? (budget - p0.y()) / (p1.y() - p0.y()) : 0;
                const double x0 = g.frame.mapX(p0.x());
                const double x1 = g.frame.mapX(p1.x());
                g.crossX = x0 + f * (x1 - x0);
            }
        }
    }

    g.todayFraction = std::clamp((input.day - 1) / daySpan(input.daysInMonth), kTodayFractionMin, kTodayFractionMax);
    if (g.overBudget && g.crossingDay) {
        const double crossing = (*g.crossingDay - 1) / daySpan(input.daysInMonth);
        // Today on day 25 of 31 gives 0.8 and a crossing on day 10 gives 0.3, so cf is 0.3. With
        // today on day 13 cf is at most 0.1, and the label is left out.
        const double cf = std::min(g.todayFraction - kCrossingLabelGap, std::max(crossing, kCrossingLabelMin));
        // A small tolerance: 0.5 - 0.3 must count as reaching 0.2.
        if (cf >= kCrossingLabelMin - 1e-9)
            g.crossingLabelFraction = cf;
        // On a narrow plot the fractions alone put it over the 1st or today: it moves right of
        // the 1st, and is left out when it cannot fit before today's label.
        if (g.crossingLabelFraction && w > 0) {
            const double half = input.crossingLabelWidth / 2;
            const double lo = input.startLabelWidth + kDayLabelGap + half;
            const double hi = (g.todayIsLastDay ? w - input.endLabelWidth
                                                : w * g.todayFraction - input.todayLabelWidth / 2)
                            - kDayLabelGap - half;
            // At width 200, fraction 0.3, a 40 wide start label and an 80 wide crossing label, lo
            // is 88, so the centre moves from 60 to 88.
            const double centre = std::max(w * *g.crossingLabelFraction, lo);
            if (centre > hi)
                g.crossingLabelFraction.reset();
            else
                g.crossingLabelFraction = centre / w;
        }
    }

    g.badgeRight = std::max(g.todayX - kBadgeGap, 0.0);
    g.badgeTop = g.dotY + kBadgeDrop;
    return g;
}

} // namespace fenlark::dashboard::burndown
