#pragma once

#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "ui/page/PageTone.h"

#include <QString>

#include <optional>
#include <vector>

// The this-month signals of the trends tab as plain functions of the month's figures and its
// month-to-date window: pace against last month and against the usual month, the projection
// against the budget, money over budget and without one, and the on-budget streak.
namespace fenlark::insights {

struct TrendSignalsInput
{
    MonthAnalytics analytics;
    QString monthName;
    QString previousMonthName;
    std::optional<TrendWindowData> monthToDate; // absent until the feed has it

    bool operator==(const TrendSignalsInput &) const = default;
};

// How a row's value text is coloured: the row's default, its tone, or the strong ink of "—".
enum class TrendSignalValueStyle { Plain, Toned, Strong };

struct TrendSignalRow
{
    QString key;
    QString title;
    QString subtitle;
    ui::PageTone tone = ui::PageTone::Muted;
    QString value;
    TrendSignalValueStyle valueStyle = TrendSignalValueStyle::Plain;
    QString trailingSubtitle;
    bool opensCategories = false; // a button with a chevron
    bool showsDivider = true;

    bool operator==(const TrendSignalRow &) const = default;
};

// The six rows, in order.
std::vector<TrendSignalRow> trendSignalRows(const TrendSignalsInput &input);

// The month-to-date window's comparison month in full: its buckets' comparison spending.
double comparisonMonthSpend(const TrendWindowData &window);

} // namespace fenlark::insights
