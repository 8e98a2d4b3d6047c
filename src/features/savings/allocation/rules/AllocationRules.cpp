/*
 * Turns the typed allocation lines into amounts, totals and button texts, without keeping any
 * state. Draft rows pass through linesWithGoals to become lines with numbers, figures sums these
 * against the deposit, the cap and the saved lines, and the text functions read the result.
 * Comparisons between amounts allow half a cent, so rounding in a sum of doubles does not count as
 * an excess.
 */
#include "features/savings/allocation/rules/AllocationRules.h"

#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace fenlark::savings::allocation {

namespace {

struct AllocationTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsAllocationSection)
};

double total(const std::vector<SentLine> &lines)
{
    double sum = 0;
    for (const auto &line : lines)
        sum += line.amount;
    return sum;
}

} // namespace

std::vector<AllocationGoalOption> allocatableGoals(const std::vector<AllocationGoalOption> &goals)
{
    std::vector<AllocationGoalOption> offered;
    std::copy_if(goals.begin(), goals.end(), std::back_inserter(offered), [](const auto &g) { return g.isOffered(); });
    return offered;
}

// An id that no goal in the list has gets the same placeholder as an empty one, so the iterator is
// read only after that test.
QString goalLabel(const std::vector<AllocationGoalOption> &goals, const std::string &goalId)
{
    const auto it = std::find_if(goals.begin(), goals.end(), [&](const auto &g) { return g.id.view() == goalId; });
    if (goalId.empty() || it == goals.end())
        return AllocationTr::tr("Choose goal");
    const QString name = QString::fromUtf8(it->name.view().data(), qsizetype(it->name.view().size()));
    if (!it->icon || it->icon->view().empty())
        return name;
    // Both values go into one arg call, so a "%1" inside an icon or name is not replaced in turn.
    return AllocationTr::tr("%1 %2").arg(QString::fromUtf8(it->icon->view().data(), qsizetype(it->icon->view().size())), name);
}

std::optional<double> lineAmount(const std::string &text, const QLocale &locale)
{
    return ui::parseAmountInput(QString::fromStdString(text), locale);
}

std::map<std::pair<std::string, long long>, int> signature(const std::vector<SentLine> &lines)
{
    std::map<std::pair<std::string, long long>, int> counts;
    // Equal lines are counted, not merged: two lines of 12.50 for one goal give the key (goal,
    // 1250) the count 2. An amount with no cent value counts as 0.
    for (const auto &line : lines)
        ++counts[{line.goalId, ui::amountToCents(line.amount).value_or(0)}];
    return counts;
}

std::vector<SentLine> linesWithGoals(const std::vector<AllocationDraftRow> &rows, const QLocale &locale)
{
    std::vector<SentLine> lines;
    // An amount that does not read becomes 0 here and adds nothing to the total; blockingLine is
    // what tells it apart.
    for (const auto &row : rows)
        if (!row.goalId.empty())
            lines.push_back({row.goalId, lineAmount(row.amountText, locale).value_or(0)});
    return lines;
}

// The pointer goes into `rows`, so it is valid only until that vector changes.
const AllocationDraftRow *blockingLine(const std::vector<AllocationDraftRow> &rows, const QLocale &locale)
{
    for (const auto &row : rows) {
        if (row.goalId.empty())
            continue;
        const auto amount = lineAmount(row.amountText, locale);
        if (!amount || !(*amount > 0))
            return &row;
    }
    return nullptr;
}

Figures figures(const std::vector<SentLine> &lines, const std::vector<SentLine> &saved, double depositAmount,
                std::optional<double> available)
{
    Figures f;
    f.allocated = total(lines);
    f.saved = total(saved);
    f.cap = available ? std::min(depositAmount, *available) : depositAmount;
    f.overDeposit = f.allocated > depositAmount + kTolerance;
    // With a deposit of 100, 40 available and 60 saved, the cap is 40: a total of 50 or 60 stands,
    // and 70 exceeds it. The deposit check above makes no such exception for saved lines.
    f.exceedsAvailable = f.allocated > f.cap + kTolerance && f.allocated > f.saved + kTolerance;
    return f;
}

QString totalsText(const Figures &f)
{
    return AllocationTr::tr("%1 of %2").arg(ui::MoneyText::full(f.allocated), ui::MoneyText::full(f.cap));
}

std::optional<QString> availableNote(const Figures &f, double depositAmount)
{
    if (!(f.cap < depositAmount - kTolerance))
        return std::nullopt;
    // A cap within half a cent of zero is shown as plain 0, so -0.001 does not bring a minus sign
    // into the note.
    const double cap = std::abs(f.cap) < kTolerance ? 0 : f.cap;
    return AllocationTr::tr("%1 of this deposit is available to allocate.").arg(ui::MoneyText::full(cap));
}

QString addTitle(bool hasLines)
{
    return hasLines ? AllocationTr::tr("Split further") : AllocationTr::tr("Allocate to a goal");
}

// The order decides which reason shows when several hold: with nothing saved, 120 on a deposit of
// 100 sets both flags, and the deposit message wins.
QString applyTitle(const Figures &f, const std::optional<QString> &blockingGoal, bool isSaving)
{
    if (f.overDeposit)
        return AllocationTr::tr("Allocations exceed the deposit");
    if (f.exceedsAvailable)
        return AllocationTr::tr("Allocations exceed the available amount");
    if (blockingGoal)
        return AllocationTr::tr("Enter an amount for %1").arg(*blockingGoal);
    if (isSaving)
        return AllocationTr::tr("Saving…");
    return AllocationTr::tr("Apply allocations");
}

} // namespace fenlark::savings::allocation
