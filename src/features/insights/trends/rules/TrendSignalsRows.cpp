/*
 * Builds the six signal rows of the current month from its figures and, once loaded, its
 * month-to-date window. trendSignalRows calls one builder per row and fixes their order. The usual
 * and projection rows both take this month's spending from shownSpend, which moves from the
 * month's figures to the window's when that arrives. Rows that lack what they need still appear,
 * with a dash or a plainer text, so the list keeps its length.
 */
#include "features/insights/trends/rules/TrendSignalsRows.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::insights {

namespace {

using ui::PageTone;
namespace Money = ui::MoneyText;

struct SignalsTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendSignals)
};

const QString kDash = QStringLiteral("\u2014");

// Has three outcomes: a loading text without the window, both amounts with a dash when there is no
// earlier spending to divide by, and otherwise a toned percentage.
TrendSignalRow paceRow(const TrendSignalsInput &input)
{
    TrendSignalRow row;
    row.key = QStringLiteral("pace");
    row.title = SignalsTr::tr("vs %1").arg(input.previousMonthName);
    row.value = kDash;
    row.valueStyle = TrendSignalValueStyle::Strong;
    if (!input.monthToDate) {
        row.subtitle = SignalsTr::tr("Loading…");
        return row;
    }
    const double soFar = input.monthToDate->current.spend;
    const double sameDay = input.monthToDate->comparison.spend;
    // Both amounts go into one arg call, which replaces the placeholders in a single pass, so a
    // percent sign inside an amount text could not be taken for a placeholder.
    row.subtitle = SignalsTr::tr("%1 spent vs %2 by the same day").arg(Money::full(soFar), Money::full(sameDay));
    // The same-day figure comes from the window's comparison totals, this one from adding up the
    // buckets, so the two can differ.
    row.trailingSubtitle = SignalsTr::tr("%1 all month").arg(Money::full(comparisonMonthSpend(*input.monthToDate)));
    if (sameDay > 0) {
        row.value = Money::trendChangePercentLabel(soFar, sameDay);
        row.valueStyle = TrendSignalValueStyle::Toned;
        // Spending 450 against 400 is a Warning; exactly 400 against 400 still counts as Positive.
        row.tone = soFar > sameDay ? PageTone::Warning : PageTone::Positive;
    }
    return row;
}

// This month's spending as the page shows it: the month-to-date window's once the feed has it.
// The comparison and the projection below are worked from it, so that they agree with it.
double shownSpend(const TrendSignalsInput &input)
{
    return input.monthToDate ? input.monthToDate->current.spend : input.analytics.totalExpenseActual;
}

TrendSignalRow usualRow(const TrendSignalsInput &input)
{
    const MonthAnalytics &a = input.analytics;
    TrendSignalRow row;
    row.key = QStringLiteral("usual");
    row.title = SignalsTr::tr("vs your usual");
    // Without activity the usual month has nothing to be compared with.
    const std::optional<AnalyticsUsualComparison> usual = a.hasActivity ? a.usual : std::nullopt;
    if (!usual) {
        row.subtitle = SignalsTr::tr("Not enough history yet");
        row.value = kDash;
        row.valueStyle = TrendSignalValueStyle::Strong;
        return row;
    }
    // Without a day label the sentence ends in "by this point".
    row.subtitle = SignalsTr::tr("So far vs %1 by %2")
                       .arg(Money::full(usual->usualSpend), a.throughDayLabel.value_or(SignalsTr::tr("this point")));
    // The label and the tone below both start from this figure, so the percentage and its colour
    // describe the same change.
    const double spent = shownSpend(input);
    row.value = Money::trendChangePercentLabel(spent, usual->usualSpend);
    row.valueStyle = TrendSignalValueStyle::Toned;
    // (this − usual) ÷ usual, with its sign.
    const double change = usual->usualSpend != 0 ? (spent - usual->usualSpend) / std::fabs(usual->usualSpend) * 100 : usual->percentChange;
    // With a usual of 400, spending 400 is 0% and Positive, 440 is 10% and Warning, 500 is 25% and
    // Negative. Dividing by the size of the usual keeps the sign right for a negative one: -50
    // against -100 is +50%. A usual of zero can't be divided by, so the record's own percentage
    // decides.
    if (!(change > 0))
        row.tone = PageTone::Positive;
    else if (change >= 20)
        row.tone = PageTone::Negative;
    else
        row.tone = PageTone::Warning;
    return row;
}

// A projection of 900 with 950 already spent shows 950. Without a projection the row changes its
// title and shows the spending so far, in the Muted tone.
TrendSignalRow projectionRow(const TrendSignalsInput &input)
{
    const MonthAnalytics &a = input.analytics;
    TrendSignalRow row;
    row.key = QStringLiteral("projection");
    // Never less than what is already spent.
    const std::optional<double> projected = a.paceStats.projectedSpend
        ? std::optional<double>(std::max(*a.paceStats.projectedSpend, shownSpend(input)))
        : std::nullopt;
    const std::optional<double> &utilization = a.paceStats.projectedUtilization;
    row.title = projected ? SignalsTr::tr("Projected to spend") : SignalsTr::tr("Spent so far");
    if (a.totalExpenseBudget > 0) {
        // A utilisation that is not a number has no whole percent to show: the budget alone.
        row.subtitle = utilization && std::isfinite(*utilization)
                           ? SignalsTr::tr("Budget %1 · on pace for %2%")
                                 .arg(Money::full(a.totalExpenseBudget), Money::wholePercent(*utilization))
                           : SignalsTr::tr("Budget %1").arg(Money::full(a.totalExpenseBudget));
    } else {
        row.subtitle = SignalsTr::tr("No budget set");
    }
    // Exactly 100 is still on pace. A utilisation that is not a number fails the comparison and so
    // doesn't count as over, and without a budget a projection stays Positive.
    const bool overPace = projected && a.totalExpenseBudget > 0 && utilization && *utilization > 100;
    row.tone = overPace ? PageTone::Negative : projected ? PageTone::Positive : PageTone::Muted;
    row.value = Money::full(projected.value_or(shownSpend(input)));
    return row;
}

TrendSignalRow overBudgetRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("overBudget");
    row.title = SignalsTr::tr("Over budget");
    row.subtitle = SignalsTr::tr("Across categories with budgets");
    // Activity is checked first, so that a month without any doesn't earn the Positive tone for an
    // overrun of zero.
    row.tone = !a.hasActivity ? PageTone::Muted : a.overrunExposure > 0 ? PageTone::Warning : PageTone::Positive;
    row.value = a.hasActivity ? Money::full(a.overrunExposure) : kDash;
    row.opensCategories = true;
    return row;
}

TrendSignalRow unbudgetedRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("unbudgeted");
    row.title = SignalsTr::tr("Unbudgeted spend");
    row.subtitle = SignalsTr::tr("Spending without a category budget");
    // Zero is Muted here, while zero in overBudgetRow is Positive.
    row.tone = a.unbudgetedSpend > 0 ? PageTone::Warning : PageTone::Muted;
    row.value = a.hasActivity ? Money::full(a.unbudgetedSpend) : kDash;
    row.opensCategories = true;
    return row;
}

// The value and the subtitle come from different figures: the value is the current streak, the
// subtitle the average over `adherenceMonths`. tr fills in %n and picks the plural form before arg
// replaces %1.
TrendSignalRow streakRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("streak");
    row.title = SignalsTr::tr("On-budget streak");
    // An average that is not a number has no whole percent to show: the plain explanation.
    if (a.adherenceMonths < 1 || !std::isfinite(a.adherenceAvg))
        row.subtitle = SignalsTr::tr("Months in a row at or under plan");
    else
        row.subtitle = SignalsTr::tr("Within budget %1% of the time (last %n month(s))", nullptr, a.adherenceMonths)
                           .arg(Money::wholePercent(a.adherenceAvg));
    row.value = SignalsTr::tr("%n month(s)", nullptr, a.disciplineStreak);
    // This row closes the list, so it draws no divider; a row added after it needs this setting
    // moved.
    row.showsDivider = false;
    return row;
}

} // namespace

// A bucket without comparison spending adds nothing: 20, absent, 30 gives 50, and a window without
// points gives 0.
double comparisonMonthSpend(const TrendWindowData &window)
{
    double sum = 0;
    for (const TrendPoint &point : window.points)
        sum += point.comparisonSpend.value_or(0);
    return sum;
}

std::vector<TrendSignalRow> trendSignalRows(const TrendSignalsInput &input)
{
    const MonthAnalytics &a = input.analytics;
    return {paceRow(input), usualRow(input), projectionRow(input), overBudgetRow(a), unbudgetedRow(a), streakRow(a)};
}

} // namespace fenlark::insights
