/*
 * Turns a month's analytics into the texts, amounts, colours and rows that the overview shows.
 * Each make function reads its arguments and returns a fresh view by value; nothing is kept
 * between calls, so they can run in whatever order the caller likes. The month's tense (past, in
 * progress or future) steers most of the wording, and within a tense, missing activity, budget or
 * history selects a fallback text. overviewState is separate from the rest: it decides whether the
 * figures, the failure notice or the placeholder is due.
 */
#include "features/insights/page/AnalyticsOverviewRules.h"

#include "ui/FigureSentence.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

using ui::MoneyText::full;
using ui::MoneyText::formatWholeMoney;
using ui::PageMoneyStyle;
using ui::PageTone;

// Gives the free functions here a tr() with the translation context "AnalyticsOverview".
// Translations are looked up by that context together with the source text, so changing either one
// loses the existing translations.
struct OverviewTr
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticsOverview)
};

// Beyond this a percent is no figure a person reads (and no 64-bit whole number either).
constexpr double kLargestShownPercent = 1e15;

// Lets usualBlock decide "In line" on the rounded size of a change: 0.49 gives 0 and counts as in
// line, while 0.5 and -0.5 both give 1 and do not.
double roundedMagnitude(double value)
{
    return std::round(std::abs(value)); // std::round takes halves away from zero
}

// Chooses the hero's right-hand figure. A future month has none, because its budget is already the
// left figure. A past month with a budget and activity shows the difference between the two, and a
// running month with activity shows its projected spend. Cases that meet neither test break out of
// the switch to the plain budget, or to no figure when there is no budget.
std::optional<HeroFigure> budgetFigure(const MonthAnalytics &a)
{
    const double budget = a.totalExpenseBudget;
    const double spent = a.totalExpenseActual;
    switch (a.tense) {
    case AnalyticsMonthTense::Future: return std::nullopt;
    case AnalyticsMonthTense::Past:
        if (budget > 0 && a.hasActivity) {
            // Spending exactly the budget is not over it: 500 of 500 reads "Under budget by" with
            // an amount of 0, in the positive colour.
            const bool over = budget < spent;
            return HeroFigure{over ? OverviewTr::tr("Over budget by") : OverviewTr::tr("Under budget by"), std::abs(budget - spent),
                              PageMoneyStyle::Full, true,
                              over ? AnalyticsFigureColor::Negative : AnalyticsFigureColor::Positive};
        }
        break;
    case AnalyticsMonthTense::InProgress:
        if (a.hasActivity && a.paceStats.projectedSpend) {
            const auto &utilization = a.paceStats.projectedUtilization;
            // Without a budget there is nothing to judge the projection against, so it stays
            // neutral. With one, only a utilization above 100 turns it negative; exactly 100, or
            // no utilization at all, stays positive.
            const AnalyticsFigureColor color = budget <= 0 ? AnalyticsFigureColor::Ink
                : (utilization && *utilization > 100) ? AnalyticsFigureColor::Negative
                                                      : AnalyticsFigureColor::Positive;
            return HeroFigure{OverviewTr::tr("Projected"), *a.paceStats.projectedSpend, PageMoneyStyle::ApproximateWhole, true, color};
        }
        break;
    }
    if (budget > 0)
        return HeroFigure{OverviewTr::tr("Budget"), budget, PageMoneyStyle::Whole, false, AnalyticsFigureColor::Ink};
    return std::nullopt;
}

// Fills the hero's sentence fields. The order of the tests matters: a future month is settled
// first, then one without activity, then one without a budget, so the percentages further down are
// only used when there is spending and a budget above zero. Only the projection branch sets a lead
// figure; the others put the whole text in `sentence`.
void setPaceSentence(AnalyticsHeroView &hero, const MonthAnalytics &a, const QString &monthName)
{
    const bool past = a.tense == AnalyticsMonthTense::Past;
    const QString money = formatWholeMoney(a.totalExpenseBudget);
    const AnalyticsPaceStats &pace = a.paceStats;
    if (a.tense == AnalyticsMonthTense::Future) {
        hero.sentence = OverviewTr::tr("%1 hasn't started yet.").arg(monthName);
    } else if (!a.hasActivity) {
        hero.sentence = past ? OverviewTr::tr("Nothing was recorded in %1.").arg(monthName)
                             : OverviewTr::tr("Nothing has been spent in %1 yet.").arg(monthName);
    } else if (a.totalExpenseBudget <= 0) {
        hero.sentence = past ? OverviewTr::tr("No budget was set for %1.").arg(monthName)
                             : OverviewTr::tr("No budget is set for %1.").arg(monthName);
    } else if (past) {
        hero.sentence = OverviewTr::tr("%1% of the %2 budget used").arg(heroPercentText(pace.actualUtilization), money);
    } else if (pace.projectedUtilization) {
        hero.sentenceLead = heroPercentText(*pace.projectedUtilization) + QLatin1Char('%');
        hero.leadColor = pace.projectedSpend && *pace.projectedUtilization > 100 ? AnalyticsFigureColor::Negative
                                                                                 : AnalyticsFigureColor::Positive;
        // The sentence is split around its lead figure so that the figure can be styled on its
        // own. Translators may place %1 anywhere, hence text both before and after it.
        const auto words = ui::FigureSentence::around(OverviewTr::tr("%1 of the %2 budget at the current pace"), {money});
        hero.sentenceBefore = words.before;
        hero.sentence = words.after;
    } else {
        // Passing both values to one arg() call substitutes them in a single pass, so a percent
        // sign inside one value can't be taken for a placeholder.
        hero.sentence = OverviewTr::tr("%1% of the %2 budget used so far. Too early to project.")
                            .arg(heroPercentText(pace.actualUtilization), money);
    }
}

// Compares the month's spending with the usual level. The block starts out as the "not enough
// history" answer and is returned unchanged when there is no usual figure or no activity;
// otherwise value, colour and note are each replaced.
HeroStatBlock usualBlock(const MonthAnalytics &a)
{
    HeroStatBlock block{OverviewTr::tr("vs your usual"), QStringLiteral("—"), AnalyticsFigureColor::Ink, OverviewTr::tr("Not enough history yet")};
    if (!a.usual || !a.hasActivity)
        return block;
    const double change = a.usual->percentChange;
    // This has to come before the rounding test and the wording, since a non-finite or enormous
    // change can't be worded as above or below.
    if (!std::isfinite(change) || std::abs(change) >= kLargestShownPercent) {
        block.value = QStringLiteral("—"); // no direction worth stating on a figure nobody can read
    } else if (roundedMagnitude(change) < 1) {
        block.value = OverviewTr::tr("In line");
    } else {
        block.value = change > 0 ? OverviewTr::tr("%1% above").arg(heroPercentText(std::abs(change)))
                                 : OverviewTr::tr("%1% below").arg(heroPercentText(std::abs(change)));
    }
    // Spending at or below the usual is positive, above it by less than 20 percent a warning, and
    // from 20 on negative. The unrounded change is compared, so 19.9 is still a warning although
    // it is close to 20.
    block.color = !(change > 0) ? AnalyticsFigureColor::Positive
        : change < 20          ? AnalyticsFigureColor::Warning
                               : AnalyticsFigureColor::Negative;
    const QString usual = formatWholeMoney(a.usual->usualSpend);
    block.note = a.tense == AnalyticsMonthTense::InProgress
        ? OverviewTr::tr("By %1, vs %2").arg(a.throughDayLabel.value_or(OverviewTr::tr("this point")), usual)
        : OverviewTr::tr("%1-month average %2").arg(a.usual->months).arg(usual);
    return block;
}

HeroStatBlock streakBlock(const MonthAnalytics &a, const QString &monthName)
{
    // The count is passed as the third argument, so tr() replaces %n with it and picks the plural
    // form from the loaded translation.
    const QString value = OverviewTr::tr("%n month(s)", nullptr, a.disciplineStreak);
    const QString note = a.tense == AnalyticsMonthTense::InProgress ? OverviewTr::tr("Months in a row at or under plan")
                                                                     : OverviewTr::tr("Through %1").arg(monthName);
    return {OverviewTr::tr("On-budget streak"), value, AnalyticsFigureColor::Ink, note};
}

// Builds the row of one slice. The aggregate of smaller categories stands for no single category,
// so its categoryId stays empty and it gets no budget standing, emoji or change chip. The model
// ignores a request to open an empty id, which makes that row inert.
CategoryRow sliceRow(const AnalyticsSlice &slice, const QString &comparisonLabel)
{
    CategoryRow row;
    row.key = QString::fromStdString(slice.categoryId);
    row.kind = CategoryRow::Kind::Slice;
    row.title = slice.categoryName;
    if (slice.isAggregate) {
        row.subtitle = OverviewTr::tr("%1% of spending · smaller categories").arg(heroPercentText(slice.shareOfSpend));
    } else {
        row.categoryId = row.key;
        QString standing;
        if (slice.budgeted > 0) {
            const QString gap = full(std::abs(slice.budgeted - slice.amount));
            // The gap is formatted without its sign because the wording carries the direction: 80
            // budgeted and 100 spent is "over by" 20. An exact match reads "under by" zero.
            standing = slice.budgeted < slice.amount ? OverviewTr::tr("over by %1").arg(gap) : OverviewTr::tr("under by %1").arg(gap);
        } else {
            standing = OverviewTr::tr("no budget");
        }
        row.subtitle = OverviewTr::tr("%1% of spending · %2").arg(heroPercentText(slice.shareOfSpend), standing);
        row.emoji = QString::fromStdString(slice.icon.value_or(std::string()));
        row.chip = AnalyticsChangeChip::make(slice.change, comparisonLabel);
    }
    row.colorText = QString::fromStdString(slice.color.value_or(std::string()));
    row.amount = slice.amount;
    return row;
}

} // namespace

// Formats a percentage without its percent sign, which callers add through their own text. NaN,
// infinities and magnitudes of 1e15 or more become a dash, so they never reach wholePercent.
QString heroPercentText(double percent)
{
    if (!std::isfinite(percent) || std::abs(percent) >= kLargestShownPercent)
        return QStringLiteral("—");
    return ui::MoneyText::wholePercent(percent);
}

AnalyticsHeroView AnalyticsHeroView::make(const MonthAnalytics &a, const QString &monthName)
{
    AnalyticsHeroView hero;
    const bool future = a.tense == AnalyticsMonthTense::Future;
    hero.left = future ? HeroFigure{OverviewTr::tr("Budget for %1").arg(monthName), a.totalExpenseBudget}
                       : HeroFigure{OverviewTr::tr("Spent in %1").arg(monthName), a.totalExpenseActual};
    hero.right = budgetFigure(a);
    setPaceSentence(hero, a, monthName);
    hero.showsStack = !future && !a.spendStack.empty();
    // The note describes a projection built from earlier months, so it appears only when the pace
    // really rests on that pattern and the month is running with activity.
    if (a.tense == AnalyticsMonthTense::InProgress && a.hasActivity && a.paceStats.basis == AnalyticsPaceBasis::Pattern)
        hero.projectionNote = OverviewTr::tr("Projection: spent so far plus what you usually spend in the rest of a month (last %1 months).")
                                  .arg(a.paceStats.baselineMonths);
    // A month without activity still shows the two blocks if it had a budget; usualBlock then
    // supplies its dash and "Not enough history yet".
    hero.showsComparison = !future && (a.hasActivity || a.totalExpenseBudget > 0);
    hero.usual = usualBlock(a);
    hero.streak = streakBlock(a, monthName);
    hero.accessibleLabel = OverviewTr::tr("Spending in %1").arg(monthName);
    return hero;
}

// Share is a percentage of the room left once the gaps are taken out. With width 300, 4 segments
// and a gap of 2, the gaps take 6 and leave 294, so a share of 50 gives 147. Room never goes below
// zero, and a non-finite share falls back to the minimum width.
qreal spendStackSegmentWidth(qreal width, int count, double share, qreal gap, qreal minimum)
{
    const qreal gaps = count > 0 ? gap * qreal(count - 1) : 0;
    const qreal room = std::max<qreal>(0, width - gaps);
    return std::max(std::isfinite(share) ? room * share / 100 : 0, minimum);
}

QList<qreal> spendStackWidths(const std::vector<double> &shares, qreal width, qreal gap, qreal minimum)
{
    QList<qreal> widths;
    for (const double share : shares)
        widths.push_back(spendStackSegmentWidth(width, int(shares.size()), share, gap, minimum));
    return widths;
}

QString spendStackAccessibleLabel(const std::vector<AnalyticsSpendSegment> &segments)
{
    QStringList parts;
    for (const auto &segment : segments)
        parts.push_back(segment.name + QLatin1Char(' ') + formatWholeMoney(segment.amount));
    return OverviewTr::tr("Spending by category: %1").arg(parts.join(QStringLiteral(", ")));
}

WatchSectionView WatchSectionView::make(const MonthAnalytics &a, const QString &monthName)
{
    WatchSectionView view;
    view.title = a.tense == AnalyticsMonthTense::Past ? OverviewTr::tr("What stood out") : OverviewTr::tr("What to watch");
    if (!a.watchItems.empty())
        view.title += QStringLiteral(" · ") + QString::number(a.watchItems.size());
    const std::vector<AnalyticsInsight> none;
    // Both branches are const lvalues of the same type, so this binds a reference without copying
    // the vector. `none` must therefore be a named object that outlives the loops. A future
    // month's insights are dropped here.
    const auto &insights = a.tense == AnalyticsMonthTense::Future ? none : a.insights;
    for (std::size_t i = 0; i < a.watchItems.size(); ++i) {
        const auto &item = a.watchItems[i];
        // The closing flag is false only for the final row of the whole list. Two watch items
        // followed by one insight give true, true, false; without the insight, the second item
        // gets false.
        const bool last = i + 1 == a.watchItems.size() && insights.empty();
        view.rows.push_back({item.id(), true, QString::fromStdString(item.categoryId), ui::pageTone(item.tone), item.title,
                             item.note, !last});
    }
    for (std::size_t i = 0; i < insights.size(); ++i) {
        const auto &insight = insights[i];
        // Insights are keyed by position, so the key identifies a place in the list and not a
        // particular insight. The prefix sets these keys apart from the watch items' ids.
        view.rows.push_back({QStringLiteral("insight-%1").arg(i), false, {}, ui::pageTone(insight.tone), insight.title,
                             insight.note, i + 1 < insights.size()});
    }
    if (view.rows.empty()) {
        const QString title = a.tense == AnalyticsMonthTense::Future ? OverviewTr::tr("Nothing to watch until %1 starts").arg(monthName)
                                                                      : OverviewTr::tr("Nothing needs attention");
        view.rows.push_back({QStringLiteral("nothing"), false, {}, PageTone::Muted, title, {}, false});
    }
    return view;
}

TrendFigureView TrendFigureView::make(const QString &label, const TrendStat &stat, const QString &note)
{
    TrendFigureView view{label, ui::MoneyText::signedCurrencyText(stat.amount), stat.tone, PageTone::Muted, {}, note};
    // The line keeps only the positive and negative tones; for others it is muted, while the
    // figure itself keeps its own tone.
    view.lineTone = stat.tone == PageTone::Positive || stat.tone == PageTone::Negative ? stat.tone : PageTone::Muted;
    for (const double value : stat.values)
        view.values.push_back(value);
    return view;
}

TrendsSectionView TrendsSectionView::make(const std::optional<TrendStat> &netWorth, const std::optional<TrendStat> &investments)
{
    TrendsSectionView view;
    if (netWorth)
        view.netWorth = TrendFigureView::make(OverviewTr::tr("Net worth"), *netWorth,
                                              netWorth->partial ? OverviewTr::tr("Accounts with full history only") : QString());
    if (investments)
        view.investments = TrendFigureView::make(OverviewTr::tr("Investments"), *investments, {});
    return view;
}

// Lists the slices, or a single row with the empty text, followed by a refunds row when the credit
// total is negative. The total is shown if either slices or refunds exist.
CategorySectionView CategorySectionView::make(const MonthAnalytics &a, const QString &emptyText, const QString &comparisonLabel)
{
    CategorySectionView view;
    const bool refunds = a.creditTotal < 0;
    view.hasTotal = !a.slices.empty() || refunds;
    view.total = a.totalExpenseActual;
    if (a.slices.empty()) {
        CategoryRow empty;
        // Shares the key space of the slices, whose keys are category ids; the underscores mark
        // this and the refunds key as reserved.
        empty.key = QStringLiteral("__empty__");
        empty.kind = CategoryRow::Kind::Empty;
        empty.title = emptyText;
        empty.showsDivider = refunds;
        view.rows.push_back(empty);
    }
    for (std::size_t i = 0; i < a.slices.size(); ++i) {
        CategoryRow row = sliceRow(a.slices[i], comparisonLabel);
        // The last slice needs a divider only when the refunds row follows it.
        row.showsDivider = i + 1 < a.slices.size() || refunds;
        view.rows.push_back(row);
    }
    if (refunds) {
        CategoryRow row;
        row.key = QStringLiteral("__refunds__");
        row.kind = CategoryRow::Kind::Refunds;
        row.title = OverviewTr::tr("Refunds exceeding spending");
        row.subtitle = OverviewTr::tr("Categories with more refunds than spending this month");
        row.trailingText = full(a.creditTotal);
        view.rows.push_back(row);
    }
    return view;
}

OverviewMonthTexts OverviewMonthTexts::make(AnalyticsMonthTense tense, const QString &monthName,
                                            const std::optional<std::string> &previousMonth)
{
    const std::string previous = previousMonth.value_or(std::string());
    switch (tense) {
    case AnalyticsMonthTense::InProgress:
        return {OverviewTr::tr("vs the same days of %1").arg(monthNameLabel(previous)), OverviewTr::tr("No spending recorded this month yet.")};
    case AnalyticsMonthTense::Past:
        return {OverviewTr::tr("vs %1").arg(monthYearLabel(previous)), OverviewTr::tr("No spending was recorded in %1.").arg(monthName)};
    case AnalyticsMonthTense::Future: break;
    }
    // Reached for a future month, and it also gives the function a return value should the tense
    // match no case.
    return {OverviewTr::tr("vs %1").arg(monthYearLabel(previous)), OverviewTr::tr("%1 hasn't started yet.").arg(monthName)};
}

// Figures win over an error: as long as the payload belongs to the displayed month, it stays on
// screen even if an error message is set. A payload for another month doesn't count. An error
// while disconnected leads to the placeholder, not the failure notice.
AnalyticsOverviewState overviewState(const AnalyticsOverviewInput &input)
{
    if (input.payload && input.payload->selectedMonth.view() == input.displayedMonth)
        return AnalyticsOverviewState::Sections;
    if (input.errorMessage && input.connected)
        return AnalyticsOverviewState::Failure;
    return AnalyticsOverviewState::Skeleton;
}

} // namespace fenlark::insights
