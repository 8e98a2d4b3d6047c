/*
 * Condenses one month's payload into the totals, slices, comparisons and lists the month views
 * show. MonthAnalytics::make merges the breakdown, sums it, and then works through slices, pace,
 * history, watch items and insights; later steps read fields that earlier ones filled, so their
 * order matters. A missing payload takes the same path with empty inputs. make calls
 * makeSpendStack for the stacked shares, while AnalyticsChangeChip::make words an AnalyticsChange
 * separately.
 */
#include "features/insights/rules/MonthAnalytics.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/AnalyticsDerived.h"
#include "features/insights/rules/MonthInsights.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace fenlark::insights {

namespace {

// Gives code outside any QObject a tr() under the "MonthAnalytics" context. Translations are
// looked up by that name, so changing it detaches the existing ones.
struct MonthTr
{
    Q_DECLARE_TR_FUNCTIONS(MonthAnalytics)
};

constexpr std::size_t kMonthSliceLimit = 7;
constexpr std::size_t kStackLimit = 5;
constexpr std::size_t kAdherenceLimit = 6;

QString lowered(const records::Text &text)
{
    return records::qstr(text.view()).toLower();
}

std::optional<std::string> textOf(const std::optional<records::Text> &text)
{
    return text ? std::optional(std::string(text->view())) : std::nullopt;
}

} // namespace

// The keys are compared as text, so monthKey must have exactly the form monthKeyOf produces. Any
// month but today's gives no day.
std::optional<int> asOfDayOfMonth(const std::string &monthKey, QDate today)
{
    return monthKeyOf(today) == monthKey ? std::optional(today.day()) : std::nullopt;
}

std::optional<AnalyticsChangeChip> AnalyticsChangeChip::make(const std::optional<AnalyticsChange> &change,
                                                             const QString &comparisonLabel)
{
    if (!change)
        return std::nullopt;
    // Tested before the percentage, because make sets isNew when the previous month was zero or
    // less, where a percentage has no usable base. The chip carries the same flag as a rise.
    if (change->isNew)
        return AnalyticsChangeChip{MonthTr::tr("New"), true, MonthTr::tr("No spending %1").arg(comparisonLabel)};
    // Written as a negation so that a change that is not a number is dropped too. Changes of 5 and
    // -5 get a chip, 4.9 does not.
    if (!(std::fabs(change->percentChange) >= 5))
        return std::nullopt;
    const QString text = ui::MoneyText::signedPercentText(change->percentChange);
    return AnalyticsChangeChip{text, change->percentChange > 0,
                               MonthTr::tr("%1 %2: %3 to %4")
                                   .arg(text, comparisonLabel, ui::MoneyText::full(change->previousMonth),
                                        ui::MoneyText::full(change->currentMonth))};
}

std::vector<AnalyticsSpendSegment> MonthAnalytics::makeSpendStack(const BreakdownRows &rows, std::size_t limit)
{
    BreakdownRows spending;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(spending), [](const auto &row) { return row.actual > 0; });
    sortBreakdownBySpend(spending);
    const double total = std::accumulate(spending.begin(), spending.end(), 0.0, [](double sum, const auto &row) { return sum + row.actual; });
    if (spending.empty() || !(total > 0))
        return {};
    std::vector<AnalyticsSpendSegment> stack;
    // A single leftover row is shown under its own name.
    const std::size_t named = spending.size() == limit + 1 ? spending.size() : std::min(spending.size(), limit);
    // With a limit of 5, four rows give four named segments, six give six, and seven give five
    // plus a remainder of two.
    for (std::size_t i = 0; i < named; ++i) {
        const auto &row = spending[i];
        stack.push_back({std::string(row.categoryId.view()), records::qstr(row.categoryName.view()), row.actual,
                         textOf(row.categoryColor), row.actual / total * 100, false});
    }
    if (named < spending.size()) {
        const double rest = std::accumulate(spending.begin() + std::ptrdiff_t(named), spending.end(), 0.0,
                                            [](double sum, const auto &row) { return sum + row.actual; });
        // The remainder is divided by the same total as the named rows, so the shares still add up
        // to 100 apart from rounding. Its fixed id stands in for a category id.
        stack.push_back({"__rest__", MonthTr::tr("Everything else"), rest, std::nullopt, rest / total * 100, true});
    }
    return stack;
}

MonthAnalytics MonthAnalytics::make(const std::optional<AnalyticsDashboardPayload> &payload, const std::string &monthKey, QDate today)
{
    MonthAnalytics a;
    a.monthKey = monthKey;
    a.tense = insights::monthTense(monthKey, today);
    const QString monthName = monthNameLabel(monthKey);
    const int dayCount = daysInMonthKey(monthKey);
    const std::optional<int> dayReached = asOfDayOfMonth(monthKey, today);

    // The totals, slices and watch items below all start from the merged rows, not the raw
    // breakdown. Without a payload they are empty and the totals come out as 0.
    const BreakdownRows merged = payload ? records::CategoryBudgetBreakdownItem::mergedByCategory(payload->breakdown) : BreakdownRows{};
    BreakdownRows expenses;
    std::copy_if(merged.begin(), merged.end(), std::back_inserter(expenses),
                 [](const auto &row) { return lowered(row.categoryType) == u"expense"; });
    sortBreakdownBySpend(expenses);

    // Whole cents, so many small amounts add up exactly; an amount no ledger holds counts as none.
    long long net = 0, gross = 0, credit = 0, budget = 0, income = 0;
    // Rows that are neither expense nor income add to no total.
    for (const auto &row : merged) {
        const QString type = lowered(row.categoryType);
        const long long cents = centsOf(row.actual);
        if (type == u"expense") {
            net = addCents(net, cents);
            // Each expense enters the net and exactly one side, so short of the addCents limit net
            // equals gross plus credit, with credit zero or negative. Amounts of 120.00 and -20.00
            // give gross 12000, credit -2000 and net 10000 cents.
            long long &side = cents > 0 ? gross : credit;
            side = addCents(side, cents);
            // Only positive budgets are added, so a negative one cannot lower the total.
            if (const long long budgetCents = centsOf(row.budgeted); budgetCents > 0)
                budget = addCents(budget, budgetCents);
        } else if (type == u"income") {
            income = addCents(income, cents);
        }
    }
    a.totalExpenseActual = double(net) / 100;
    a.grossSpend = double(gross) / 100;
    a.creditTotal = double(credit) / 100;
    a.totalExpenseBudget = double(budget) / 100;
    a.totalIncomeActual = double(income) / 100;
    // Uses the net expense, so refunds raise the rate: income 5000 and net expense 4000 give 20.
    // Spending 6000 gives -20, and a month without income gives 0 instead of a division by zero.
    a.savingsRate = a.totalIncomeActual > 0 ? (a.totalIncomeActual - a.totalExpenseActual) / a.totalIncomeActual * 100 : 0;

    // Filtering keeps the largest-first order of expenses, which the slice limit below relies on
    // to pick the biggest categories.
    BreakdownRows spending;
    std::copy_if(expenses.begin(), expenses.end(), std::back_inserter(spending), [](const auto &row) { return row.actual > 0; });

    // A named empty list lets the reference below bind without copying the payload's trends. It
    // must live as long as categoryTrends, which is read until the end of the function.
    const std::vector<AnalyticsCategoryTrend> noTrends;
    const auto &categoryTrends = payload ? payload->trend.categoryTrends : noTrends;
    std::unordered_map<std::string, AnalyticsChange> changes;
    // try_emplace leaves an existing entry alone, so the first trend of a repeated category id
    // wins.
    for (const auto &trend : categoryTrends)
        changes.try_emplace(std::string(trend.categoryId.view()),
                            AnalyticsChange{trend.percentChange, trend.previousMonth, trend.currentMonth, trend.previousMonth <= 0});

    // Measured against gross spending, not the net, so refunds elsewhere cannot inflate a share:
    // 300 of 1200 gross is 25 even when credits lower the net.
    const auto share = [&](double amount) { return a.grossSpend > 0 ? amount / a.grossSpend * 100 : 0; };
    for (std::size_t i = 0; i < std::min(spending.size(), kMonthSliceLimit); ++i) {
        const auto &row = spending[i];
        AnalyticsSlice slice{std::string(row.categoryId.view()), records::qstr(row.categoryName.view()), textOf(row.categoryColor),
                             textOf(row.categoryIcon), std::max(row.actual, 0.0), std::max(row.budgeted, 0.0), 0, false, std::nullopt};
        slice.shareOfSpend = share(slice.amount);
        if (const auto found = changes.find(slice.categoryId); found != changes.end())
            slice.change = found->second;
        a.slices.push_back(std::move(slice));
    }
    // Unlike in makeSpendStack, a single leftover is still folded: eight spending categories give
    // seven slices and "Other (1)". The folded slice carries no change.
    if (spending.size() > kMonthSliceLimit) {
        double amount = 0, budgeted = 0;
        for (std::size_t i = kMonthSliceLimit; i < spending.size(); ++i) {
            amount += std::max(spending[i].actual, 0.0);
            budgeted += std::max(spending[i].budgeted, 0.0);
        }
        if (amount > 0)
            a.slices.push_back({"__other__", MonthTr::tr("Other (%1)").arg(spending.size() - kMonthSliceLimit), std::nullopt, std::nullopt, amount,
                                budgeted, share(amount), true, std::nullopt});
    }

    // A row adds to one figure at most. Spending 130 against a budget of 100 adds 30 to
    // overrunExposure; 130 without a budget adds all 130 to unbudgetedSpend; spending below budget
    // adds to neither.
    for (const auto &row : expenses) {
        if (row.budgeted > 0 && row.actual - row.budgeted >= 0)
            a.overrunExposure += row.actual - row.budgeted;
        else if (row.budgeted <= 0 && row.actual >= 0)
            a.unbudgetedSpend += row.actual;
    }

    const PaceBaseline baseline = payload && payload->paceBaseline ? *payload->paceBaseline : PaceBaseline{};
    a.usual = AnalyticsUsualComparison::make(a.tense, baseline, a.totalExpenseActual);

    const auto upTo = comparisonMonthsUpTo(payload ? payload->trend.monthlyComparison : std::vector<AnalyticsMonthlyComparison>{}, monthKey);
    // The insights:: prefix is required here and on the next line: inside a member function the
    // bare name would find the field of the same name.
    a.disciplineStreak = insights::disciplineStreak(upTo);
    a.recentVariance = insights::recentVariance(upTo);
    // The set holds views, not copies, so upTo must stay alive and unchanged while it is in use.
    std::unordered_set<std::string_view> activeMonths;
    for (const auto &month : upTo)
        if (month.totalActual > 0)
            activeMonths.insert(month.month.view());
    std::vector<double> adherence;
    // The month keys are compared as text, which follows date order as long as they are
    // zero-padded with the year first. Months without spending or without anything counted are
    // left out, so they do not pull the average.
    if (payload)
        for (const auto &month : payload->trend.adherenceRate)
            if (month.month.view() <= std::string_view(monthKey) && month.totalCount > 0 && activeMonths.contains(month.month.view()))
                adherence.push_back(month.adherencePercent);
    // Keeps the last six entries, which are the latest months provided the payload lists them
    // oldest first.
    if (adherence.size() > kAdherenceLimit)
        adherence.erase(adherence.begin(), adherence.end() - kAdherenceLimit);
    a.adherenceMonths = int(adherence.size());
    a.adherenceAvg = adherence.empty() ? 0 : std::accumulate(adherence.begin(), adherence.end(), 0.0) / double(adherence.size());

    const bool inProgress = a.tense == AnalyticsMonthTense::InProgress;
    // On day 12 of a 30-day month in progress, throughDay is 12 and daysLeft 18. Other months use
    // their full length with no days left.
    const int throughDay = inProgress ? dayReached.value_or(dayCount) : dayCount;
    a.paceStats = AnalyticsPaceStats::make(a.tense, throughDay, dayCount, baseline, a.totalExpenseActual, a.totalExpenseBudget);
    const int daysLeft = inProgress ? std::max(dayCount - throughDay, 0) : 0;
    if (inProgress && dayReached)
        a.throughDayLabel = ui::DateText::longMonthDay(today); // the day reached is today's
    a.watchItems = AnalyticsWatchItem::build(expenses, a.tense, daysLeft, monthName, a.grossSpend);
    a.spendStack = makeSpendStack(spending, kStackLimit);
    // Without a payload both fields keep their defaults.
    if (payload) {
        a.previousMonth = std::string(payload->previousMonth.view());
        a.hasActivity = payload->hasActivity;
    }
    // Comes last because makeMonthInsights receives the object itself; a field set after this call
    // would reach it with its default value.
    a.insights = makeMonthInsights(a, categoryTrends);
    return a;
}

} // namespace fenlark::insights
