/*
 * Turns one month's figures into short translated notes and keeps the two most pressing.
 * makeMonthInsights tests the figures in a fixed order, collects a note for each test that passes,
 * and hands the list to rankInsights, which sorts by tone and cuts it. The sort is stable, so
 * among notes of equal tone the one pushed earlier survives. Whether the month is projected over
 * budget is worked out once and passed to both the budget note and the ranking, so the two cannot
 * disagree.
 */
#include "features/insights/rules/MonthInsights.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

// Gives the free functions below a static tr() without a QObject. The name in the macro is the
// translation context, so changing it detaches the strings from their existing translations.
struct InsightTr
{
    Q_DECLARE_TR_FUNCTIONS(MonthInsights)
};

using Kind = AnalyticsInsightKind;

constexpr std::size_t kMoverCandidates = 4;

// Lower ranks sort first. Good leaves the switch and gets 3; with no default label, a compiler can
// warn when a new tone is not handled.
int toneRank(AnalyticsTone tone)
{
    switch (tone) {
    case AnalyticsTone::Risk:
        return 0;
    case AnalyticsTone::Caution:
        return 1;
    case AnalyticsTone::Neutral:
        return 2;
    case AnalyticsTone::Good:
        break;
    }
    return 3;
}

// Ranks by money but accepts by percentage. With a move of 30 at 10 % and one of 20 at 100 %, the
// first ranks higher but fails the 15 % test, so the second is returned.
std::optional<AnalyticsCategoryTrend> moverOf(const std::vector<AnalyticsCategoryTrend> &trends, bool inProgress)
{
    std::vector<AnalyticsCategoryTrend> candidates;
    // A category with nothing in either month is left out whatever its percentage says, since it
    // has no move in money to report.
    std::copy_if(trends.begin(), trends.end(), std::back_inserter(candidates), [](const auto &t) {
        return std::fabs(t.percentChange) >= 5 && (t.currentMonth != 0 || t.previousMonth != 0);
    });
    // Stable, so categories that moved by the same amount keep the order they came in.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) {
        return std::fabs(a.currentMonth - a.previousMonth) > std::fabs(b.currentMonth - b.previousMonth);
    });
    // Only the four largest moves in money are considered; the first of them that moved by 15 %.
    for (std::size_t i = 0; i < std::min(candidates.size(), kMoverCandidates); ++i) {
        const auto &t = candidates[i];
        // In a running month a category with nothing spent yet is passed over, as its spending may
        // still come; the search goes on to the next candidate.
        if (std::fabs(t.percentChange) >= 15 && !(inProgress && t.currentMonth <= 0))
            return t;
    }
    return std::nullopt;
}

// The caller passes only changes of at least 10 % either way, so the sign alone picks wording and
// tone: -12 reads "12% below" and is Good, 12 reads "12% above" and is Caution.
AnalyticsInsight vsUsualInsight(const MonthAnalytics &a, const AnalyticsUsualComparison &usual, const QString &monthYear)
{
    const double p = usual.percentChange;
    const QString comparison = p > 0 ? InsightTr::tr("%1% above").arg(ui::MoneyText::wholePercent(std::fabs(p))) : InsightTr::tr("%1% below").arg(ui::MoneyText::wholePercent(std::fabs(p)));
    const AnalyticsTone tone = p > 0 ? AnalyticsTone::Caution : AnalyticsTone::Good;
    if (a.tense == AnalyticsMonthTense::InProgress)
        return {Kind::VsUsual, p > 0 ? InsightTr::tr("Spending more than usual") : InsightTr::tr("Spending less than usual"),
                InsightTr::tr("You've spent %1 so far — %2 the %3 you usually spend by %4.")
                    .arg(ui::MoneyText::full(a.totalExpenseActual), comparison, ui::MoneyText::full(usual.usualSpend),
                         a.throughDayLabel.value_or(InsightTr::tr("this point"))),
                tone};
    // A finished month is measured against the monthly average and names how many months that
    // covers, where the running month above compares up to the same day.
    return {Kind::VsUsual, p > 0 ? InsightTr::tr("Spent more than usual") : InsightTr::tr("Spent less than usual"),
            InsightTr::tr("You spent %1 in %2 — %3 your %4-month average of %5.")
                .arg(ui::MoneyText::full(a.totalExpenseActual), monthYear, comparison, QString::number(usual.months),
                     ui::MoneyText::full(usual.usualSpend)),
            tone};
}

AnalyticsInsight moverInsight(const AnalyticsCategoryTrend &mover, bool inProgress)
{
    const bool up = mover.percentChange > 0;
    const QString name = records::qstr(mover.categoryName.view());
    // Kept without a sign; the direction of the percentage puts it back below. A fall from 200 to
    // 150 gives 50, shown as a negative amount.
    const double moved = std::fabs(mover.currentMonth - mover.previousMonth);
    // All five texts go in through one arg call, which substitutes in a single pass. With chained
    // calls, a category name containing "%2" would itself be filled in.
    const QString note = InsightTr::tr("%1 %2 %3% — %4 versus %5.")
                             .arg(name, up ? InsightTr::tr("rose") : InsightTr::tr("fell"), ui::MoneyText::wholePercent(std::fabs(mover.percentChange)),
                                  ui::MoneyText::signedCurrencyText(up ? moved : -moved),
                                  inProgress ? InsightTr::tr("the same point last month") : InsightTr::tr("last month"));
    return {Kind::Mover, up ? InsightTr::tr("%1 jumped").arg(name) : InsightTr::tr("%1 dropped").arg(name), note,
            up ? AnalyticsTone::Caution : AnalyticsTone::Good};
}

// Needs income above 0, which the caller checks. The rate falls in one of three bands: below 0 is
// Risk, 0 up to but not including 20 is Caution, and 20 or more is Good.
AnalyticsInsight savingsInsight(const MonthAnalytics &a, const QString &monthYear)
{
    const bool inProgress = a.tense == AnalyticsMonthTense::InProgress;
    if (a.savingsRate < 0) {
        // Subtracted the other way round from the kept amount below, so the text shows a positive
        // figure: 3300 spent on an income of 3000 reads as 300 more.
        const QString over = ui::MoneyText::full(a.totalExpenseActual - a.totalIncomeActual);
        return {Kind::Savings, InsightTr::tr("Spending outpaced income"),
                inProgress ? InsightTr::tr("You spent %1 more than you earned so far this month.").arg(over)
                           : InsightTr::tr("You spent %1 more than you earned in %2.").arg(over, monthYear),
                AnalyticsTone::Risk};
    }
    const bool healthy = a.savingsRate >= 20;
    const QString kept = ui::MoneyText::wholePercent(a.savingsRate);
    const QString amount = ui::MoneyText::full(a.totalIncomeActual - a.totalExpenseActual);
    return {Kind::Savings, healthy ? InsightTr::tr("Healthy savings rate") : InsightTr::tr("Tight savings month"),
            inProgress ? InsightTr::tr("You kept %1% of your income (%2) so far this month.").arg(kept, amount)
                       : InsightTr::tr("You kept %1% of your income (%2) in %3.").arg(kept, amount, monthYear),
            healthy ? AnalyticsTone::Good : AnalyticsTone::Caution};
}

// A running month is judged by its projection and a past one by its actual figures; a future month
// gets no budget note.
std::optional<AnalyticsInsight> budgetPaceInsight(const MonthAnalytics &a, bool projectedOver, const QString &monthYear)
{
    const AnalyticsPaceStats &pace = a.paceStats;
    // projectedOver already implies a projected utilization and a budget above 0, which is why the
    // utilization is read below without a test. The projected spend is a separate optional and
    // needs its own.
    if (a.tense == AnalyticsMonthTense::InProgress && projectedOver && pace.projectedSpend) {
        // Both sentences take the same two places, so one arg call fills either. A budget of 2000
        // with a projected spend of 2300 and a utilization of 115 gives 15% and 300.
        const QString note = pace.basis == AnalyticsPaceBasis::Pattern
            ? InsightTr::tr("If the rest of the month goes like usual, you'll finish about %1% over plan — roughly %2 above target.")
            : InsightTr::tr("At your current rate you'll finish about %1% over plan — roughly %2 above target.");
        return AnalyticsInsight{Kind::BudgetPace, InsightTr::tr("On pace to go over budget"),
                                note.arg(ui::MoneyText::wholePercent(*pace.projectedUtilization - 100),
                                         ui::MoneyText::full(*pace.projectedSpend - a.totalExpenseBudget)),
                                AnalyticsTone::Caution};
    }
    // projectedOver says nothing about a closed month, so the budget is tested again here; without
    // a plan there is nothing to finish over.
    if (a.tense == AnalyticsMonthTense::Past && pace.actualUtilization > 100 && a.totalExpenseBudget > 0)
        return AnalyticsInsight{Kind::BudgetPace, InsightTr::tr("Finished over budget"),
                                InsightTr::tr("%1 closed about %2% over plan — %3 above target.")
                                    .arg(monthYear, ui::MoneyText::wholePercent(pace.actualUtilization - 100),
                                         ui::MoneyText::full(a.totalExpenseActual - a.totalExpenseBudget)),
                                AnalyticsTone::Caution};
    return std::nullopt;
}

} // namespace

std::vector<AnalyticsInsight> rankInsights(std::vector<AnalyticsInsight> insights, bool projectedOver, std::size_t limit)
{
    // Praise for low spending would contradict the projection. It goes before the cut, so its
    // place passes to the next note.
    if (projectedOver)
        std::erase_if(insights, [](const auto &i) { return i.kind == Kind::VsUsual && i.tone == AnalyticsTone::Good; });
    std::stable_sort(insights.begin(), insights.end(), [](const auto &a, const auto &b) { return toneRank(a.tone) < toneRank(b.tone); });
    // The test matters because resize would otherwise pad a shorter list with blank insights.
    if (insights.size() > limit)
        insights.resize(limit);
    return insights;
}

// The order of the pushes is part of the result. If the usual comparison, the mover and the
// savings note are all Caution, the first two are shown and savings is lost.
std::vector<AnalyticsInsight> makeMonthInsights(const MonthAnalytics &a, const std::vector<AnalyticsCategoryTrend> &categoryTrends)
{
    const QString monthYear = monthYearLabel(a.monthKey);
    const bool inProgress = a.tense == AnalyticsMonthTense::InProgress;
    // Strictly above 100: a projection that lands exactly on the budget does not count as over.
    const bool projectedOver = a.totalExpenseBudget > 0 && a.paceStats.projectedUtilization && *a.paceStats.projectedUtilization > 100;
    std::vector<AnalyticsInsight> insights;
    // An empty month returns here with a single note, so none of the later tests, nor the steady
    // note, can add to it.
    if (!a.hasActivity) {
        insights.push_back({Kind::Empty, InsightTr::tr("No activity to analyze yet"),
                            inProgress ? InsightTr::tr("Transactions recorded in %1 will appear here as they land.").arg(monthYear)
                                       : InsightTr::tr("No transactions were recorded in %1.").arg(monthYear),
                            AnalyticsTone::Neutral});
        return rankInsights(std::move(insights), projectedOver, 2);
    }
    if (a.usual && std::fabs(a.usual->percentChange) >= 10)
        insights.push_back(vsUsualInsight(a, *a.usual, monthYear));
    if (const auto mover = moverOf(categoryTrends, inProgress))
        insights.push_back(moverInsight(*mover, inProgress));
    // Without income there is nothing to take a savings rate of, so the note is skipped rather
    // than reporting a share of zero.
    if (a.totalIncomeActual > 0)
        insights.push_back(savingsInsight(a, monthYear));
    if (auto pace = budgetPaceInsight(a, projectedOver, monthYear))
        insights.push_back(std::move(*pace));
    // Adds the first three slices as they stand, without sorting, so the "top 3" wording depends
    // on the slices arriving largest first. With fewer than three it adds what there is.
    double topThree = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(a.slices.size(), 3); ++i)
        topThree += a.slices[i].amount;
    // The test avoids dividing by zero when nothing was spent. Slices of 500, 300 and 100 in a
    // gross spend of 1200 give 75, which passes the limit of 65.
    const double topShare = a.grossSpend > 0 ? topThree / a.grossSpend * 100 : 0;
    if (topShare >= 65 && !a.slices.empty())
        insights.push_back({Kind::Concentration, InsightTr::tr("Spending was concentrated"),
                            InsightTr::tr("Your top 3 categories made up %1% of spending. Review the flexible categories before treating that as a problem.")
                                .arg(ui::MoneyText::wholePercent(topShare)),
                            AnalyticsTone::Neutral});
    // Three months is the shortest streak mentioned. Being Good, this note ranks behind those of
    // every other tone.
    if (a.disciplineStreak > 2)
        insights.push_back({Kind::Streak, InsightTr::tr("On a roll"),
                            InsightTr::tr("%1 months in a row finishing at or under budget. Keep it up.").arg(a.disciplineStreak),
                            AnalyticsTone::Good});
    // Has to stay after all the other tests, because it stands for none of them having added a
    // note.
    if (insights.empty())
        insights.push_back({Kind::Steady, InsightTr::tr("Steady month"),
                            InsightTr::tr("Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern."),
                            AnalyticsTone::Neutral});
    return rankInsights(std::move(insights), projectedOver, 2);
}

} // namespace fenlark::insights
