/*
 * Builds the savings hero's numbers and ready-made texts in one pass from the totals, the month's
 * deposits and an optional milestone. Sentences with a figure drawn in its own style are split
 * into the words before and after it, so translations may place the figure freely.
 */
#include "features/savings/rules/SavingsHeroFigures.h"

#include "ui/FigureSentence.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::savings::hero {

namespace {

struct HeroTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsHero)
};

// The plural form of tr takes an int, so a 64-bit count is held within ±1073741824 rather than
// narrowed to some unrelated number.
int plural(std::int64_t count)
{
    return int(std::clamp<std::int64_t>(count, -(1 << 30), 1 << 30));
}

} // namespace

HeroFigures heroFigures(const SavingsGoalSummary &summary, double thisMonth, const std::optional<rules::Milestone> &milestone)
{
    HeroFigures f;
    // Without a target the fraction stays 0, which avoids dividing by zero. A negative total
    // counts as 0 here, though savedText still shows it as it is; 130 saved of 1000 gives 0.13, so
    // 13 percent.
    if (summary.totalTarget > 0)
        f.fraction = rules::progressFraction(std::max(summary.totalSaved, 0.0) / summary.totalTarget);
    f.percent = rules::roundedPercent(f.fraction * 100);
    f.percentText = HeroTr::tr("%1%").arg(f.percent);
    f.savedText = ui::MoneyText::full(summary.totalSaved);
    f.targetText = ui::MoneyText::full(summary.totalTarget);
    f.countText = HeroTr::tr("%n envelope(s)", nullptr, plural(summary.activeGoals));
    // The month's figure adds deposits alone (a withdrawal is not taken off), and says so. The
    // amount is drawn apart from the words around it.
    const auto month = ui::FigureSentence::around(HeroTr::tr("Deposits this month %1"));
    f.monthLead = month.before;
    f.monthTail = month.after;
    f.monthIsPositive = thisMonth > 0;
    f.monthAmountText = f.monthIsPositive ? HeroTr::tr("+%1").arg(ui::MoneyText::full(thisMonth)) : ui::MoneyText::full(0);
    f.hasMilestone = milestone.has_value();
    if (milestone) {
        // The month is drawn in bold between the sentence's other words.
        const auto words = ui::FigureSentence::around(HeroTr::tr("Next milestone %1 · %2 seals first at this pace"), {milestone->name});
        f.milestoneLead = words.before;
        f.milestoneEta = milestone->etaLabel;
        f.milestoneTail = words.after;
    } else if (summary.goalsReached < 1) {
        f.milestoneTail = HeroTr::tr("Fund an envelope to get an ETA");
    } else {
        f.milestoneTail = HeroTr::tr("%1 reached so far").arg(summary.goalsReached);
    }
    // The four texts go into one arg call, which fills all markers at once and never rereads
    // inserted text for markers.
    f.accessibleValue = HeroTr::tr("%1 of %2, %3 percent, %4").arg(f.savedText, f.targetText, QString::number(f.percent), f.countText);
    return f;
}

} // namespace fenlark::savings::hero
