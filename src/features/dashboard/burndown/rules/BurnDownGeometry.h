#pragma once

#include "platform/charts/PlotFrame.h"

#include <QPointF>

#include <optional>
#include <span>

namespace fenlark::dashboard::burndown {

// What the burn-down chart is drawn from: the cumulative spend of each day from the 1st up to
// today (x the day, y the amount, in day order), the month's budget, today's day and the
// number of days of the month, and the width of the plot.
struct BurnDownInput
{
    std::span<const QPointF> points;
    double budget = 0;
    int day = 1;
    int daysInMonth = 30;
    double width = 0;
    // What the day labels under the plot take across: the 1st's, today's, the month's end (with
    // "today" before it on the last day) and the crossing's. Zero widths place by fractions alone.
    double startLabelWidth = 0;
    double todayLabelWidth = 0;
    double endLabelWidth = 0;
    double crossingLabelWidth = 0;
};

// The plot's geometry, in points of the 150-point plot box (origin top-left, y down).
struct BurnDownGeometry
{
    double last = 0;                 // amount of the last point, 0 without points
    bool overBudget = false;         // a budget and a last amount beyond it
    std::optional<int> crossingDay;  // first day whose amount is beyond the budget
    double topValue = 1.08;          // the value drawn at y 12
    double dayDomainMax = 2;         // the x scale runs from day 1 to this day
    double todayX = 0;
    double crossX = 0;               // where the line turns from under to over budget
    double dotY = 140;               // the today dot's centre
    double todayFraction = 0.1;      // today's share of the width, clamped to 0.1 ... 0.9
    bool todayIsLastDay = false;
    // Present only when the label is shown, moved right of the 1st's label when it would meet it.
    std::optional<double> crossingLabelFraction;
    double badgeRight = 0;           // the over badge's right edge
    double badgeTop = 154;           // and its top
    // The plot box: days 1 to dayDomainMax across the width, 0 to topValue from y 140 up to y 12.
    charts::PlotFrame frame;

    bool operator==(const BurnDownGeometry &) const = default;
};

inline constexpr double kPlotHeight = 150;
inline constexpr double kZeroY = 140;
inline constexpr double kTopY = 12;
// Room kept between two day labels.
inline constexpr double kDayLabelGap = 8;

// The plot box of a width, a month's days and a top value.
charts::PlotFrame burnDownFrame(double width, int daysInMonth, double topValue);
// y of an amount for a top value: 0 at y 140, the top value at y 12.
double burnDownY(double amount, double topValue);
// x of a day: day 1 on the left edge, the month's last day on the right edge.
double burnDownX(double day, int daysInMonth, double width);

BurnDownGeometry burnDownGeometry(const BurnDownInput &input);

} // namespace fenlark::dashboard::burndown
