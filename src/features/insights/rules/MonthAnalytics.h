#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/AnalyticsWatchItems.h"
#include "features/insights/rules/MonthKeys.h"
#include "features/insights/rules/PaceStats.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The analytics page's own view of one month, from one dashboard payload: gross and net
// spending, credits, savings rate, the category slices with their changes, the spend stack,
// money over plan and without one, streak and adherence, and at most two insights.
namespace fenlark::insights {

// A category's spending against the month before.
struct AnalyticsChange
{
    double percentChange = 0; // as the backend sends it
    double previousMonth = 0;
    double currentMonth = 0;
    bool isNew = false; // nothing spent the month before

    bool operator==(const AnalyticsChange &) const = default;
};

// Identity `categoryId`; "__other__" for the aggregate.
struct AnalyticsSlice
{
    std::string categoryId;
    QString categoryName;
    std::optional<std::string> color;
    std::optional<std::string> icon;
    double amount = 0;
    double budgeted = 0;
    double shareOfSpend = 0; // of the gross spending
    bool isAggregate = false;
    std::optional<AnalyticsChange> change;

    bool operator==(const AnalyticsSlice &) const = default;
};

// Identity `id`; "__rest__" for the segment of everything else.
struct AnalyticsSpendSegment
{
    std::string id;
    QString name;
    double amount = 0;
    std::optional<std::string> color;
    double share = 0; // of the stack; the shares of a stack add up to 100
    bool isRest = false;

    bool operator==(const AnalyticsSpendSegment &) const = default;
};

struct AnalyticsChangeChip
{
    QString text;
    bool isUp = false;
    QString description;

    bool operator==(const AnalyticsChangeChip &) const = default;

    // No chip without a change or below a 5 % move; "New" when nothing was spent before.
    static std::optional<AnalyticsChangeChip> make(const std::optional<AnalyticsChange> &change, const QString &comparisonLabel);
};

struct MonthAnalytics
{
    std::string monthKey;
    AnalyticsMonthTense tense = AnalyticsMonthTense::InProgress;
    std::optional<std::string> previousMonth;
    double totalExpenseActual = 0; // credits included
    double grossSpend = 0;
    double creditTotal = 0; // never above 0
    double totalExpenseBudget = 0;
    double totalIncomeActual = 0;
    bool hasActivity = false;
    double savingsRate = 0; // negative when spending exceeds income
    std::vector<AnalyticsSlice> slices;
    std::vector<AnalyticsSpendSegment> spendStack;
    double overrunExposure = 0;
    double unbudgetedSpend = 0;
    std::optional<AnalyticsUsualComparison> usual;
    std::optional<QString> throughDayLabel;
    int disciplineStreak = 0;
    double adherenceAvg = 0;
    int adherenceMonths = 0;
    AnalyticsPaceStats paceStats;
    std::vector<AnalyticsMonthlyComparison> recentVariance;
    std::vector<AnalyticsWatchItem> watchItems;
    std::vector<AnalyticsInsight> insights; // at most two

    bool operator==(const MonthAnalytics &) const = default;

    static MonthAnalytics make(const std::optional<AnalyticsDashboardPayload> &payload, const std::string &monthKey, QDate today);
    // The largest `limit` spending rows, then the rest as one segment (a single leftover keeps
    // its own name).
    static std::vector<AnalyticsSpendSegment> makeSpendStack(const BreakdownRows &rows, std::size_t limit);
};

// Today's day of the month when today lies in the keyed month.
std::optional<int> asOfDayOfMonth(const std::string &monthKey, QDate today);

} // namespace fenlark::insights
