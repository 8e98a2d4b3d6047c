/*
 * Adds up the listed expense lines and words the sums as the hero's display values.
 * HeroInputs::fromGroups does the adding and heroView the formatting, so the second needs no
 * access to the lines. The uncategorized amount is not filled in by fromGroups; a caller that has
 * one must set it before calling heroView.
 */
#include "features/categories/rules/CategoriesHero.h"

#include "ui/FigureSentence.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::categories {

namespace {

struct HeroTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoriesHero)
};

} // namespace

HeroInputs HeroInputs::fromGroups(const std::vector<CategoryGroup> &expenseGroups, bool hasPersonalBudgets, double monthFraction)
{
    HeroInputs in;
    ScopeTotals totals;
    for (const auto &group : expenseGroups)
        for (const auto &line : group.lines) {
            in.spent += line.spent;
            in.budget += line.baseBudget;
            // A line excused by its annual bill is not counted as over, though its full spending
            // is in the sum above.
            in.overCount += line.isOver() ? 1 : 0;
            // Only an explicit "personal" scope is personal; a line without a scope adds to the
            // joint totals.
            const bool personal = line.scope == std::optional<std::string>("personal");
            (personal ? totals.personalSpent : totals.jointSpent) += line.spent;
            (personal ? totals.personalBudget : totals.jointBudget) += line.baseBudget;
            // Counts lines, so a category with a joint and a personal line counts twice.
            ++in.categoryCount;
        }
    in.monthFraction = monthFraction;
    if (hasPersonalBudgets)
        in.scopeTotals = totals;
    return in;
}

HeroView heroView(const HeroInputs &in)
{
    using ui::MoneyText::full;
    HeroView v;
    // Net refunds give 0 rather than a negative figure, and so does not-a-number, for which the
    // comparison is false.
    const double s = in.spent > 0 ? in.spent : 0;
    const double b = in.budget > 0 ? in.budget : 0;
    // The figure is the listed categories' spending; when some of the month's spending has no
    // category, the label says so, so that it is not read as the month's whole spending.
    v.spentLabel = std::abs(in.uncategorized) >= 0.005 ? HeroTr::tr("Categorized spend") : HeroTr::tr("Current spend");
    v.spentText = full(s);
    v.hasBudget = b > 0;
    v.budgetText = v.hasBudget ? full(b) : HeroTr::tr("Not set");
    if (v.hasBudget) {
        const double r = s / b;
        v.paceFraction = std::clamp(r, 0.0, 1.0);
        v.today = in.monthFraction;
        // Overspending is tested first because the capped ratio cannot show it. Otherwise spending
        // may run 0.02 ahead of the month: at 0.6 of the month, 130 of 200 is 0.65 and warns,
        // while 120 of 200 is 0.6 and stays positive.
        v.paceTone = b < s                                    ? ui::PageTone::Negative
                   : std::min(r, 1.0) > in.monthFraction + 0.02 ? ui::PageTone::Warning
                                                                : ui::PageTone::Positive;
        v.isOver = b - s < 0;
        v.leftAmount = full(std::abs(b - s));
        const auto left = ui::FigureSentence::around(v.isOver ? HeroTr::tr("%1 over") : HeroTr::tr("%1 left"));
        v.leftLead = left.before;
        v.leftText = left.after;
        // Uses the uncapped ratio, unlike the bar: 250 of 200 reads 125.0% while the bar stops at
        // 1. The wide clamp bounds the length of the number when the budget is tiny.
        v.paceAccessibilityValue = HeroTr::tr("%1% of budget used, %2% of the month elapsed")
                                       .arg(QString::number(std::clamp(r * 100, -1e9, 1e9), 'f', 1))
                                       .arg(wholeNumber(in.monthFraction * 100));
    } else {
        v.leftText = HeroTr::tr("No budget set");
        v.paceAccessibilityValue = HeroTr::tr("No budget set");
    }
    v.countText = HeroTr::tr("%n category(s)", nullptr, in.categoryCount);
    if (in.overCount >= 1)
        v.overCountText = QString::number(in.overCount);
    const auto over = ui::FigureSentence::around(HeroTr::tr("%1 over", "how many categories are over budget"));
    v.overLead = over.before;
    v.overTail = over.after;
    if (in.categoryCount >= 1) {
        // The cast avoids integer division, and the check above a division by zero. With 3 lines
        // and 1 over, 66.67 becomes 67.
        const long long onTrack = std::max(wholeNumber(double(in.categoryCount - in.overCount) / in.categoryCount * 100), 0LL);
        v.onTrackText = QStringLiteral(" \u00B7 ") + HeroTr::tr("%1% on track").arg(onTrack);
    }
    if (in.scopeTotals) {
        v.hasScopeTotals = true;
        v.jointSpentText = full(in.scopeTotals->jointSpent);
        v.jointBudgetText = full(in.scopeTotals->jointBudget);
        v.personalSpentText = full(in.scopeTotals->personalSpent);
        v.personalBudgetText = full(in.scopeTotals->personalBudget);
    }
    return v;
}

double monthElapsedFraction(const QDate &date)
{
    // An invalid date becomes 0 / 30, thus 0. The 15th of a 30-day month gives 0.5 and the last
    // day of a month gives 1.
    const int days = date.isValid() ? date.daysInMonth() : 0;
    const double fraction = double(date.isValid() ? date.day() : 0) / (days > 0 ? days : 30);
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace fenlark::categories
