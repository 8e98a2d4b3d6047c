#pragma once

#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/MonthKeys.h"
#include "ui/page/PageTone.h"

#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

// What the month views say about a month: its insights and the categories to watch.
namespace fenlark::insights {

using ui::AnalyticsTone;
enum class AnalyticsInsightKind { Empty, VsUsual, Mover, Savings, BudgetPace, Concentration, Streak, Steady };

QString toneText(AnalyticsTone tone); // "neutral", "good", "caution", "risk"
QString kindText(AnalyticsInsightKind kind); // "empty", "vsUsual", ...

// Identity `title`.
struct AnalyticsInsight
{
    AnalyticsInsightKind kind = AnalyticsInsightKind::Steady;
    QString title;
    QString note;
    AnalyticsTone tone = AnalyticsTone::Neutral;

    bool operator==(const AnalyticsInsight &) const = default;
};

// A category over or close to its budget, or large spending without one.
struct AnalyticsWatchItem
{
    std::string categoryId;
    QString title;
    QString note;
    AnalyticsTone tone = AnalyticsTone::Neutral;

    QString id() const { return QString::fromStdString(categoryId) + QLatin1Char('-') + title; }
    bool operator==(const AnalyticsWatchItem &) const = default;

    // At most five: every category over budget (largest overage first), then those close to
    // their budget or without one (largest spending first). `rows` in the order to examine;
    // `positiveSpend` the month's spending of the categories that spent.
    static std::vector<AnalyticsWatchItem> build(const std::vector<records::CategoryBudgetBreakdownItem> &rows,
                                                 AnalyticsMonthTense tense, int daysLeft, const QString &monthName,
                                                 double positiveSpend);
};

using BreakdownRows = std::vector<records::CategoryBudgetBreakdownItem>;

// Largest spending first; equal spending keeps its order.
void sortBreakdownBySpend(BreakdownRows &rows);
// The first trend of each category id.
std::unordered_map<std::string, AnalyticsCategoryTrend> categoryTrendsById(const std::vector<AnalyticsCategoryTrend> &trends);

struct WatchCandidate
{
    AnalyticsWatchItem item;
    double rank = 0;
};
// Largest ranking amount first; equal amounts keep their order.
void sortWatchCandidates(std::vector<WatchCandidate> &candidates);

// A money amount in whole cents, halves away from zero. An amount no ledger holds (not finite,
// or beyond 10^18 cents) counts as nothing rather than overflowing the conversion.
long long centsOf(double amount);
// `a` + `b`, held at the largest value either way instead of overflowing.
long long addCents(long long a, long long b);

} // namespace fenlark::insights
