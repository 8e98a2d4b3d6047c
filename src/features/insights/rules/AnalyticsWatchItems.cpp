/*
 * Picks the categories worth a warning and holds the money, sorting and naming helpers that go
 * with them. AnalyticsWatchItem::build() sorts each spending row into one of two candidate lists,
 * over budget or caution, ranks each list and joins them up to a fixed limit. The cent helpers
 * never overflow: amounts out of range become zero and sums stop at the limits of the type.
 */
#include "features/insights/rules/AnalyticsWatchItems.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::insights {

namespace {

struct WatchTr
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticsWatchItems)
};

constexpr std::size_t kWatchLimit = 5;
// Cents beyond this are out of every ledger; below it the conversion to 64 bits is defined.
constexpr double kLargestCents = 1e18;

// Qt fills in %n and picks the plural form from the translation. The context must match the one in
// WatchTr.
QString daysText(int days)
{
    return QCoreApplication::translate("AnalyticsWatchItems", "%n day(s)", nullptr, days);
}

} // namespace

QString toneText(AnalyticsTone tone)
{
    switch (tone) {
    case AnalyticsTone::Neutral:
        return QStringLiteral("neutral");
    case AnalyticsTone::Good:
        return QStringLiteral("good");
    case AnalyticsTone::Caution:
        return QStringLiteral("caution");
    case AnalyticsTone::Risk:
        break;
    }
    return QStringLiteral("risk");
}

// Indexed by the enumerator's number, so the names must stay in the order of the enum, and a new
// kind needs its name at the same position.
QString kindText(AnalyticsInsightKind kind)
{
    static const char *const kNames[] = {"empty", "vsUsual", "mover", "savings", "budgetPace", "concentration", "streak", "steady"};
    return QString::fromLatin1(kNames[int(kind)]);
}

// Stable, so categories with equal spending keep their order.
void sortBreakdownBySpend(BreakdownRows &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.actual > b.actual; });
}

// When a category id appears twice, the first trend wins, because try_emplace leaves an existing
// entry alone.
std::unordered_map<std::string, AnalyticsCategoryTrend> categoryTrendsById(const std::vector<AnalyticsCategoryTrend> &trends)
{
    std::unordered_map<std::string, AnalyticsCategoryTrend> byId;
    for (const auto &trend : trends)
        byId.try_emplace(std::string(trend.categoryId.view()), trend);
    return byId;
}

void sortWatchCandidates(std::vector<WatchCandidate> &candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) { return a.rank > b.rank; });
}

// Rounds rather than truncates: 19.99 * 100 comes out just below 1999 in binary and would lose a
// cent. NaN, infinities and huge amounts return 0 before the cast, which would be undefined for
// them.
long long centsOf(double amount)
{
    const double cents = std::round(amount * 100);
    if (!std::isfinite(cents) || std::fabs(cents) > kLargestCents)
        return 0;
    return static_cast<long long>(cents);
}

// A sum can overflow only when both values have the same sign, so the sign of `b` tells which
// limit to return.
long long addCents(long long a, long long b)
{
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    return sum;
}

// The branches exclude each other, so a row yields at most one item. A closed month can still
// report overspent and unbudgeted categories, but not ones close to their budget.
std::vector<AnalyticsWatchItem> AnalyticsWatchItem::build(const BreakdownRows &rows, AnalyticsMonthTense tense, int daysLeft,
                                                          const QString &monthName, double positiveSpend)
{
    if (tense == AnalyticsMonthTense::Future)
        return {};
    std::vector<WatchCandidate> over;
    std::vector<WatchCandidate> caution;
    for (const auto &row : rows) {
        const double spend = std::max(row.actual, 0.0);
        const double budget = std::max(row.budgeted, 0.0);
        if (!(spend > 0))
            continue;
        const QString name = records::qstr(row.categoryName.view());
        const std::string id(row.categoryId.view());
        if (budget > 0 && spend > budget) {
            // 130 of 100 reads "30% over". 100.40 of 100 rounds to 0, so it reads "just over"
            // instead of "0% over". Passing both texts to one arg() call keeps a percent sign in
            // the category name from being taken for a placeholder.
            const double n = std::round((spend / budget - 1) * 100);
            const QString title = n < 1 ? WatchTr::tr("%1 just over").arg(name) : WatchTr::tr("%1 %2% over").arg(name, ui::MoneyText::wholePercent(n));
            over.push_back({{id, title, WatchTr::tr("%1 of %2").arg(ui::MoneyText::full(spend), ui::MoneyText::full(budget)), AnalyticsTone::Risk},
                            spend - budget});
        } else if (budget > 0 && tense == AnalyticsMonthTense::InProgress && daysLeft >= 1 && spend / budget >= 0.9) {
            // 450 of 500 is exactly 0.9 and counts, with 50 left. Spending equal to the budget
            // also lands here, as the branch above needs more than the budget.
            caution.push_back({{id, WatchTr::tr("%1 at %2%").arg(name, ui::MoneyText::wholePercent(spend / budget * 100)),
                                WatchTr::tr("%1 left with %2 to go").arg(ui::MoneyText::full(budget - spend), daysText(daysLeft)),
                                AnalyticsTone::Caution},
                               spend});
        } else if (budget == 0 && positiveSpend > 0 && spend >= 50 && spend / positiveSpend >= 0.1) {
            // Both thresholds must hold: 60 of 500 is listed at 12%, while 60 of 1000 is too small
            // a share and 40 of 200 too small an amount.
            caution.push_back({{id, WatchTr::tr("%1 has no budget").arg(name),
                                WatchTr::tr("%1, %2% of %3 spending")
                                    .arg(ui::MoneyText::full(spend), ui::MoneyText::wholePercent(spend / positiveSpend * 100), monthName),
                                AnalyticsTone::Caution},
                               spend});
        }
    }
    // Overspent rows rank by the amount over budget, caution rows by their spending. The two
    // scales differ, so the lists are sorted apart.
    sortWatchCandidates(over);
    sortWatchCandidates(caution);
    std::vector<AnalyticsWatchItem> items;
    // Overspent categories take the places first: with four of them and three cautions, only the
    // top caution is kept.
    for (const auto *list : {&over, &caution})
        for (const auto &candidate : *list)
            if (items.size() < kWatchLimit)
                items.push_back(candidate.item);
    return items;
}

} // namespace fenlark::insights
