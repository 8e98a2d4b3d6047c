/*
 * Turns the month's analytics and the optional month-to-date window into a fixed sequence of six
 * display rows, one builder per row. Each builder fills in texts, a value and a tone, and shows a
 * dash or a muted tone where its figures are missing. The spending used by the usual and
 * projection rows goes through `shownSpend`, which keeps them in step with the pace row. Nothing
 * is stored between calls.
 */
#include "features/insights/trends/TrendSignalsRows.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::insights {

namespace {

using ui::PageTone;
namespace Money = ui::MoneyText;

// With n left at -1 the text gets no plural handling; a count of zero or more picks the plural
// form and replaces %n.
QString signalsTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("TrendSignals", text, nullptr, n);
}

const QString kDash = QStringLiteral("\u2014");

TrendSignalRow paceRow(const TrendSignalsInput &input)
{
    TrendSignalRow row;
    row.key = QStringLiteral("pace");
    row.title = signalsTr("vs %1").arg(input.previousMonthName);
    // The dash stays both while loading and when the earlier month had spent nothing by the same
    // day, as there is then no base for a percentage.
    row.value = kDash;
    row.valueStyle = TrendSignalValueStyle::Strong;
    if (!input.monthToDate) {
        row.subtitle = signalsTr("Loading…");
        return row;
    }
    const double soFar = input.monthToDate->current.spend;
    const double sameDay = input.monthToDate->comparison.spend;
    row.subtitle = signalsTr("%1 spent vs %2 by the same day").arg(Money::full(soFar), Money::full(sameDay));
    // The subtitle compares equal spans of days, while this trailing text gives the earlier
    // month's total over all the window's points.
    row.trailingSubtitle = signalsTr("%1 all month").arg(Money::full(comparisonMonthSpend(*input.monthToDate)));
    // Spending 300 against 200 is toned Warning; 200 against 200, or less, is Positive.
    if (sameDay > 0) {
        row.value = Money::trendChangePercentLabel(soFar, sameDay);
        row.valueStyle = TrendSignalValueStyle::Toned;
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
    row.title = signalsTr("vs your usual");
    // Without activity the usual month has nothing to be compared with.
    const std::optional<AnalyticsUsualComparison> usual = a.hasActivity ? a.usual : std::nullopt;
    if (!usual) {
        row.subtitle = signalsTr("Not enough history yet");
        row.value = kDash;
        row.valueStyle = TrendSignalValueStyle::Strong;
        return row;
    }
    // The day label is optional; without it the sentence ends in a general phrase.
    row.subtitle = signalsTr("So far vs %1 by %2")
                       .arg(Money::full(usual->usualSpend), a.throughDayLabel.value_or(signalsTr("this point")));
    const double spent = shownSpend(input);
    row.value = Money::trendChangePercentLabel(spent, usual->usualSpend);
    // The tone comes from a change worked out anew from the shown spending, so that it fits the
    // label above. The supplied percentage is used only when the usual spend is zero, where the
    // division has no result.
    row.valueStyle = TrendSignalValueStyle::Toned;
    // (this − usual) ÷ usual, with its sign.
    const double change = usual->usualSpend != 0 ? (spent - usual->usualSpend) / std::fabs(usual->usualSpend) * 100 : usual->percentChange;
    // With a usual spend of 100, spending 100 gives 0 and Positive, 110 gives 10 and Warning, and
    // 120 gives 20 and Negative. The negated test also sends a change that is not a number to
    // Positive.
    if (!(change > 0))
        row.tone = PageTone::Positive;
    else if (change >= 20)
        row.tone = PageTone::Negative;
    else
        row.tone = PageTone::Warning;
    return row;
}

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
    row.title = projected ? signalsTr("Projected to spend") : signalsTr("Spent so far");
    if (a.totalExpenseBudget > 0) {
        // A utilisation that is not a number has no whole percent to show: the budget alone.
        row.subtitle = utilization && std::isfinite(*utilization)
                           ? signalsTr("Budget %1 · on pace for %2%")
                                 .arg(Money::full(a.totalExpenseBudget), Money::wholePercent(*utilization))
                           : signalsTr("Budget %1").arg(Money::full(a.totalExpenseBudget));
    } else {
        row.subtitle = signalsTr("No budget set");
    }
    // Exactly 100% still counts as on pace; only more than that, with a budget and a projection
    // present, turns the row Negative. Without any projection the row is Muted.
    const bool overPace = projected && a.totalExpenseBudget > 0 && utilization && *utilization > 100;
    row.tone = overPace ? PageTone::Negative : projected ? PageTone::Positive : PageTone::Muted;
    // Falls back to the spending so far when there is no projection, in line with the title chosen
    // above. With a projection of 400 and 450 already spent, the row shows 450.
    row.value = Money::full(projected.value_or(shownSpend(input)));
    return row;
}

TrendSignalRow overBudgetRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("overBudget");
    row.title = signalsTr("Over budget");
    row.subtitle = signalsTr("Across categories with budgets");
    // Activity is tested first, so a month without any is Muted with a dash, not Positive with a
    // zero amount.
    row.tone = !a.hasActivity ? PageTone::Muted : a.overrunExposure > 0 ? PageTone::Warning : PageTone::Positive;
    row.value = a.hasActivity ? Money::full(a.overrunExposure) : kDash;
    row.opensCategories = true;
    return row;
}

TrendSignalRow unbudgetedRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("unbudgeted");
    row.title = signalsTr("Unbudgeted spend");
    row.subtitle = signalsTr("Spending without a category budget");
    row.tone = a.unbudgetedSpend > 0 ? PageTone::Warning : PageTone::Muted;
    row.value = a.hasActivity ? Money::full(a.unbudgetedSpend) : kDash;
    row.opensCategories = true;
    return row;
}

TrendSignalRow streakRow(const MonthAnalytics &a)
{
    TrendSignalRow row;
    row.key = QStringLiteral("streak");
    row.title = signalsTr("On-budget streak");
    // An average that is not a number has no whole percent to show: the plain explanation.
    if (a.adherenceMonths < 1 || !std::isfinite(a.adherenceAvg))
        row.subtitle = signalsTr("Months in a row at or under plan");
    else
        row.subtitle = signalsTr("Within budget %1% of the time (last %2 months)")
                           .arg(Money::wholePercent(a.adherenceAvg))
                           .arg(a.adherenceMonths);
    // The two source texts keep singular and plural right even without a translation; a streak of
    // 0 takes the plural one.
    row.value = a.disciplineStreak == 1 ? signalsTr("%n month", 1) : signalsTr("%n months", a.disciplineStreak);
    // This row closes the list, so it has no divider; moving it in `trendSignalRows` means moving
    // this setting too.
    row.showsDivider = false;
    return row;
}

} // namespace

double comparisonMonthSpend(const TrendWindowData &window)
{
    // Points without a comparison value count as zero, and a window without points gives 0.
    double sum = 0;
    for (const TrendPoint &point : window.points)
        sum += point.comparisonSpend.value_or(0);
    return sum;
}

std::vector<TrendSignalRow> trendSignalRows(const TrendSignalsInput &input)
{
    const MonthAnalytics &a = input.analytics;
    // The order here is the order of the rows in the result.
    return {paceRow(input), usualRow(input), projectionRow(input), overBudgetRow(a), unbudgetedRow(a), streakRow(a)};
}

} // namespace fenlark::insights
