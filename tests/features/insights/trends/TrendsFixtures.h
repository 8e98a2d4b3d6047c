#pragma once

#include "../page/OverviewFixtures.h"
#include "features/insights/rules/TrendWindows.h"
#include "features/insights/trends/page/TrendsTabModel.h"

#include <QDate>

#include <cmath>

#include <string>
#include <vector>

// The trends tab on Saturday 14 June 2025: a window for every key of the day with totals, nine
// expense categories and two income ones, and merchants that went up, down and appeared.
namespace fenlark::insights::testing {

inline const QDate kTrendsToday(2025, 6, 14);
inline const std::string kTrendsDay = "2025-06-14";

inline TrendCategory trendCategory(const char *id, const char *name, double current, double comparison,
                                   const char *type = "Expense", const char *color = nullptr, const char *icon = nullptr)
{
    TrendCategory c;
    c.categoryId = id;
    c.categoryName = name;
    c.type = type;
    c.current = current;
    c.comparison = comparison;
    if (color)
        c.categoryColor = records::Text(color);
    if (icon)
        c.categoryIcon = records::Text(icon);
    return c;
}

inline TrendMerchant trendMerchant(const char *name, double current, double comparison, double currentCount,
                                   double comparisonCount)
{
    TrendMerchant m;
    m.name = name;
    m.current = current;
    m.comparison = comparison;
    m.currentCount = currentCount;
    m.comparisonCount = comparisonCount;
    return m;
}

inline TrendTotals trendTotals(double income, double spend)
{
    return {income, spend, income - spend, 40};
}

// Nine expense categories (changes of every size, one unchanged, one new) and two income ones.
inline std::vector<TrendCategory> nineCategories()
{
    return {trendCategory("rent", "Rent", 1800, 1800, "Expense", "#6366F1", "\U0001F3E0"),
            trendCategory("food", "Groceries", 712.4, 560, "Expense", "#22C55E", "\U0001F6D2"),
            trendCategory("dining", "Dining out", 225, 274.7, "Expense", "#F97316"),
            trendCategory("gifts", "Gifts", 180, 0, "Expense", "#EC4899", "\U0001F381"),
            trendCategory("fuel", "Fuel", 96.5, 93.7, "Expense", "#0EA5E9"),
            trendCategory("gym", "Gym", 60, 30),
            trendCategory("books", "Books", 42, 80, "Expense", "#A855F7"),
            trendCategory("pets", "Pets", 28, 40, "Expense", "#14B8A6"),
            trendCategory("travel", "Travel", 410, 95, "Expense", "#F43F5E", "\u2708\uFE0F"),
            trendCategory("salary", "Salary", 5200, 4800, "Income", "#10B981", "\U0001F4B0"),
            trendCategory("side", "Side work", 0, 350, "Income")};
}

inline std::vector<TrendMerchant> someMerchants()
{
    return {trendMerchant("Whole Foods", 412.3, 318.9, 9, 7),   trendMerchant("Shell", 96.5, 93.7, 4, 4),
            trendMerchant("Delta", 410, 95, 1, 1),              trendMerchant("Netflix", 15.49, 15.49, 1, 1),
            trendMerchant("Chipotle", 48.2, 96.4, 4, 8),        trendMerchant("Amazon", 120.75, 233.1, 5, 9),
            trendMerchant("Etsy", 180, 0, 2, 0),                trendMerchant("Blue Bottle", 22.5, 0, 1, 0)};
}

// `count` buckets whose spending adds up to about `spend`, income on the first and the
// fifteenth, and a comparison a little above.
inline std::vector<TrendPoint> trendPoints(int count, double spend)
{
    std::vector<TrendPoint> points;
    for (int i = 0; i < count; ++i) {
        const double share = spend / count * (0.6 + 0.8 * double((i * 7) % 5) / 4);
        const std::string label = "P" + std::to_string(i + 1);
        const bool payday = count > 6 ? i % 7 == 0 : true;
        points.push_back(TrendPoint{label, label, {}, {}, payday ? 2600.0 : 0.0, std::round(share * 100) / 100,
                                    payday ? 2400.0 : 0.0, std::round(share * 108) / 100});
    }
    return points;
}

inline TrendWindowData trendWindowData(const ResolvedTrendWindow &window, TrendTotals current, TrendTotals comparison)
{
    TrendWindowData d;
    d.key = window.key;
    d.bucketSize = window.bucketSize;
    d.range = {window.startDate, window.endDate, window.comparisonStartDate, window.comparisonEndDate};
    d.current = current;
    d.comparison = comparison;
    d.points = trendPoints(window.bucketSize == "day" ? 14 : window.bucketSize == "week" ? 12 : 6, current.spend);
    d.categories = nineCategories();
    d.merchants = someMerchants();
    return d;
}

// Every window of the day, the this-month one with this month's totals, the others scaled up by
// their position so that each reads differently.
inline TrendComparisons trendComparisons()
{
    TrendComparisons comparisons;
    const auto windows = resolveTrendWindows(kTrendsDay, kTrendsToday);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const double scale = 1 + double(i);
        comparisons.windows.push_back(trendWindowData(windows[i], trendTotals(5200 * scale, 2140.35 * scale),
                                                      trendTotals(4800 * scale, 2310.8 * scale)));
    }
    return comparisons;
}

inline TrendsTabInput trendsInput()
{
    return {kTrendsDay, overviewPayload("2025-06", "2025-05"), trendComparisons()};
}

} // namespace fenlark::insights::testing
