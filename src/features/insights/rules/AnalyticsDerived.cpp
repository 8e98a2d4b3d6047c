/*
 * Turns one month's dashboard data into a single AnalyticsDerived value. make() merges the
 * breakdown rows, keeps the expenses sorted by spend, and derives totals, slices, pace, streak,
 * watch items and a fallback insight from them, with later steps reading what earlier ones stored.
 * Nothing is kept between calls, and the current day comes in as an argument. The month lists are
 * expected oldest first, because the trimming drops entries from the front and the streak is
 * counted from the back.
 */
#include "features/insights/rules/AnalyticsDerived.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::insights {

namespace {

// Gives the free functions here a tr() with the context "AnalyticsDerived". Translations are
// looked up by that context, so renaming it loses them.
struct DerivedTr
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticsDerived)
};

constexpr std::size_t kSliceLimit = 7;
constexpr std::size_t kVarianceLimit = 6;
constexpr std::size_t kHistoryBaselineLimit = 6;

// Ignores case, so "Expense" and "EXPENSE" both match. The length is passed along, so the view
// needs no terminating null.
bool isExpense(const records::CategoryBudgetBreakdownItem &row)
{
    return QString::fromUtf8(row.categoryType.view().data(), qsizetype(row.categoryType.size())).toLower() == u"expense";
}

// Expects a row with positive spending. A category without a trend leaves `change` absent, and a
// negative budget is shown as zero.
AnalyticsCategorySlice sliceOf(const records::CategoryBudgetBreakdownItem &row, double positiveSpend,
                               const std::unordered_map<std::string, AnalyticsCategoryTrend> &trends)
{
    AnalyticsCategorySlice slice;
    slice.categoryId = std::string(row.categoryId.view());
    slice.categoryName = records::qstr(row.categoryName.view());
    if (row.categoryColor)
        slice.colorHex = std::string(row.categoryColor->view());
    if (row.categoryIcon)
        slice.icon = std::string(row.categoryIcon->view());
    slice.amount = row.actual;
    slice.budgeted = std::max(row.budgeted, 0.0);
    // 25 of 200 gives 12.5. The divisor can be zero even for a positive amount, since it is summed
    // from rounded cents: a lone 0.004 rounds to no cents at all.
    slice.shareOfSpend = positiveSpend > 0 ? slice.amount / positiveSpend * 100 : 0;
    if (const auto found = trends.find(slice.categoryId); found != trends.end())
        slice.change = found->second;
    return slice;
}

// Returns one insight, or none when the watch items already have something to say. The future case
// comes first, so a month that has not begun gets its own text even if amounts are booked in it.
std::vector<AnalyticsInsight> fallbackInsights(AnalyticsMonthTense tense, bool hasActivity, bool hasWatchItems,
                                               const QString &monthName)
{
    using Kind = AnalyticsInsightKind;
    const bool inProgress = tense == AnalyticsMonthTense::InProgress;
    if (tense == AnalyticsMonthTense::Future)
        return {{Kind::Steady, DerivedTr::tr("%1 hasn't started").arg(monthName),
                 DerivedTr::tr("Nothing to report yet. Set budgets now and you'll see how the month tracks once it opens."), AnalyticsTone::Neutral}};
    if (hasActivity && hasWatchItems)
        return {};
    if (hasActivity)
        return {inProgress ? AnalyticsInsight{Kind::Steady, DerivedTr::tr("Steady so far"),
                                              DerivedTr::tr("No category is over or close to its budget, and nothing large is unbudgeted."),
                                              AnalyticsTone::Neutral}
                           : AnalyticsInsight{Kind::Steady, DerivedTr::tr("Steady month"),
                                              DerivedTr::tr("No category finished over its budget, and nothing large went unbudgeted in %1.")
                                                  .arg(monthName),
                                              AnalyticsTone::Neutral}};
    return {{Kind::Empty, DerivedTr::tr("No activity to analyze yet"),
             inProgress ? DerivedTr::tr("Transactions recorded in %1 will appear here as they land.").arg(monthName)
                        : DerivedTr::tr("No transactions were recorded in %1.").arg(monthName),
             AnalyticsTone::Neutral}};
}

} // namespace

// Includes `monthKey` itself and keeps the input order. Comparing as text works because the month
// is zero-padded: "2024-09" sorts before "2024-10".
std::vector<AnalyticsMonthlyComparison> comparisonMonthsUpTo(const std::vector<AnalyticsMonthlyComparison> &months,
                                                             const std::string &monthKey)
{
    std::vector<AnalyticsMonthlyComparison> kept;
    std::copy_if(months.begin(), months.end(), std::back_inserter(kept),
                 [&](const auto &m) { return m.month.view() <= std::string_view(monthKey); });
    return kept;
}

// Walks back from the last entry and stops at the first month that fails. With budgets and
// spending in all of them, differences of 5, -3, 0 and 12 give a streak of 2, as a difference of
// exactly zero still counts.
int disciplineStreak(const std::vector<AnalyticsMonthlyComparison> &months)
{
    int streak = 0;
    for (auto it = months.rbegin(); it != months.rend(); ++it) {
        if (!(it->totalBudgeted > 0 && it->totalActual > 0 && it->totalDifference >= 0))
            break;
        ++streak;
    }
    return streak;
}

// Filters before trimming, so blank months do not use up any of the six places. Of eight months
// that remain, the first two are dropped.
std::vector<AnalyticsMonthlyComparison> recentVariance(const std::vector<AnalyticsMonthlyComparison> &months)
{
    std::vector<AnalyticsMonthlyComparison> kept;
    std::copy_if(months.begin(), months.end(), std::back_inserter(kept),
                 [](const auto &m) { return m.totalBudgeted > 0 || m.totalActual > 0; });
    if (kept.size() > kVarianceLimit)
        kept.erase(kept.begin(), kept.end() - kVarianceLimit);
    return kept;
}

AnalyticsDerived AnalyticsDerived::make(const std::vector<AnalyticsHistoricalPoint> &history,
                                        const std::optional<PaceBaseline> &paceBaseline, const BreakdownRows &breakdown,
                                        const std::optional<AnalyticsTrendAnalysis> &trend, const std::string &selectedMonth,
                                        const std::optional<std::string> &previousMonth, QDate today)
{
    AnalyticsDerived derived;
    const BreakdownRows merged = records::CategoryBudgetBreakdownItem::mergedByCategory(breakdown);
    BreakdownRows expenses;
    std::copy_if(merged.begin(), merged.end(), std::back_inserter(expenses), isExpense);
    sortBreakdownBySpend(expenses);

    // Two sums in whole cents, so that adding many amounts gathers no floating-point error.
    // Refunds lower the net but not the positive sum: rows of 120 and -20 give 100 and 120. Shares
    // divide by the positive sum, which keeps a refund in one category from pushing the others
    // past 100%.
    long long netCents = 0;
    long long positiveCents = 0;
    for (const auto &row : expenses) {
        const long long cents = centsOf(row.actual);
        netCents = addCents(netCents, cents);
        if (cents > 0)
            positiveCents = addCents(positiveCents, cents);
        derived.totalExpenseBudget += std::max(row.budgeted, 0.0);
    }
    derived.totalExpenseActual = double(netCents) / 100;
    const double positiveSpend = double(positiveCents) / 100;
    // Looks at the merged rows of all types, so a month with income alone has activity too.
    derived.hasActivity = std::any_of(merged.begin(), merged.end(), [](const auto &row) { return row.actual != 0; });

    const auto trends = derived.hasActivity && trend ? categoryTrendsById(trend->categoryTrends)
                                                     : std::unordered_map<std::string, AnalyticsCategoryTrend>{};
    // Copying keeps the sorted order, so the first seven rows are the largest.
    BreakdownRows spending;
    std::copy_if(expenses.begin(), expenses.end(), std::back_inserter(spending), [](const auto &row) { return row.actual > 0; });
    for (std::size_t i = 0; i < std::min(spending.size(), kSliceLimit); ++i)
        derived.categoryBreakdown.push_back(sliceOf(spending[i], positiveSpend, trends));
    // Ten spending categories give seven slices and "Other (3)". The check also keeps the unsigned
    // subtraction below from wrapping.
    if (spending.size() > kSliceLimit) {
        AnalyticsCategorySlice other;
        other.categoryId = "__other__";
        other.categoryName = DerivedTr::tr("Other (%1)").arg(spending.size() - kSliceLimit);
        for (std::size_t i = kSliceLimit; i < spending.size(); ++i) {
            other.amount += spending[i].actual;
            other.budgeted += std::max(spending[i].budgeted, 0.0);
        }
        other.shareOfSpend = positiveSpend > 0 ? other.amount / positiveSpend * 100 : 0;
        other.isAggregate = true;
        derived.categoryBreakdown.push_back(std::move(other));
    }

    // The namespace is spelled out because the member `monthTense` hides the function of the same
    // name inside this class. The same goes for disciplineStreak and recentVariance below.
    derived.monthTense = insights::monthTense(selectedMonth, today);
    const bool inProgress = derived.monthTense == AnalyticsMonthTense::InProgress;
    // A baseline that is present but empty is used as it is; only an absent one falls back to the
    // history. For a month in progress it then stays empty, since whole months cannot be set
    // against a part of one.
    PaceBaseline baseline;
    if (paceBaseline) {
        baseline = *paceBaseline;
    } else if (!inProgress) {
        // Without a baseline from the backend, the history's earlier months stand in whole.
        for (const auto &point : history)
            if (point.month.view() < std::string_view(selectedMonth))
                baseline.push_back({point.month, point.expenses, point.expenses});
        if (baseline.size() > kHistoryBaselineLimit)
            baseline.erase(baseline.begin(), baseline.end() - kHistoryBaselineLimit);
    }
    derived.usual = AnalyticsUsualComparison::make(derived.monthTense, baseline, derived.totalExpenseActual);

    // Without a trend the list is empty, which gives a streak of 0 and no variance months.
    const auto comparisons = comparisonMonthsUpTo(trend ? trend->monthlyComparison : std::vector<AnalyticsMonthlyComparison>{},
                                                  selectedMonth);
    derived.disciplineStreak = insights::disciplineStreak(comparisons);
    derived.paceStats = AnalyticsPaceStats::make(derived.monthTense, today.day(), daysInMonthKey(selectedMonth), baseline,
                                                 derived.totalExpenseActual, derived.totalExpenseBudget);
    derived.recentVariance = insights::recentVariance(comparisons);

    const QString monthName = monthNameLabel(selectedMonth);
    if (inProgress)
        derived.throughDayLabel = ui::DateText::longMonthDay(today);
    const int daysLeft = daysLeftInMonth(today, derived.monthTense);
    // Must come before the fallback insight, which depends on whether this list is empty.
    derived.watchItems = AnalyticsWatchItem::build(expenses, derived.monthTense, daysLeft, monthName, positiveSpend);
    derived.insights = fallbackInsights(derived.monthTense, derived.hasActivity, !derived.watchItems.empty(), monthName);
    derived.comparisonMonth = previousMonth;
    return derived;
}

// Passes a baseline that is present but empty, and no trend, so the result has zero totals and no
// slices or watch items.
AnalyticsDerived AnalyticsDerived::empty(QDate today)
{
    return make({}, PaceBaseline{}, {}, std::nullopt, monthKeyOf(today), std::nullopt, today);
}

} // namespace fenlark::insights
