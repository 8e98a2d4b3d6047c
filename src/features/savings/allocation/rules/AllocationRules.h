#pragma once

#include "features/savings/allocation/records/SavingsAllocationRecords.h"

#include <QLocale>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a deposit's allocation to savings goals decides: which goals take it, how a line's amount
// reads, the totals against the deposit and the backend's cap, whether the lines changed, and
// what Apply says and sends.
namespace fenlark::savings::allocation {

constexpr double kTolerance = 0.005;

// Active goals that do not follow an account's balance, in the reply's order.
std::vector<AllocationGoalOption> allocatableGoals(const std::vector<AllocationGoalOption> &goals);
// The icon and name of the first goal with this id; "Choose goal" when none has it.
QString goalLabel(const std::vector<AllocationGoalOption> &goals, const std::string &goalId);

// The typed amount in the person's locale; none when it does not read.
std::optional<double> lineAmount(const std::string &text, const QLocale &locale);

// The lines that would be sent: those with a goal, each amount read (a line whose amount does not
// read as more than 0 blocks the set instead; see `blockingLine`).
struct SentLine
{
    std::string goalId;
    double amount = 0;

    bool operator==(const SentLine &) const = default;
};
// The multiset of (goal, whole cents) of the lines with a goal: the order and the writing of an
// amount ("12.5", "12.50") do not count.
std::map<std::pair<std::string, long long>, int> signature(const std::vector<SentLine> &lines);
std::vector<SentLine> linesWithGoals(const std::vector<AllocationDraftRow> &rows, const QLocale &locale);
// The first line with a goal whose amount does not read as more than 0; null when none.
const AllocationDraftRow *blockingLine(const std::vector<AllocationDraftRow> &rows, const QLocale &locale);

struct Figures
{
    double allocated = 0;
    double saved = 0;
    double cap = 0;
    bool overDeposit = false;
    bool exceedsAvailable = false;

    bool isOverAllocated() const { return overDeposit || exceedsAvailable; }
};
// A total above the cap that does not rise above what is already saved stands, so allocations
// saved before the cap shrank stay valid.
Figures figures(const std::vector<SentLine> &lines, const std::vector<SentLine> &saved, double depositAmount,
                std::optional<double> available);

// "$0.00 of $40.00"; the note under it while the cap is below the deposit; the add button.
QString totalsText(const Figures &f);
std::optional<QString> availableNote(const Figures &f, double depositAmount);
QString addTitle(bool hasLines);
// The apply button's words: the first reason it cannot apply, or what it does.
QString applyTitle(const Figures &f, const std::optional<QString> &blockingGoal, bool isSaving);

} // namespace fenlark::savings::allocation
