#pragma once

#include "features/dashboard/page/DashboardPageRows.h"
#include "features/dashboard/rules/DashboardRules.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What the savings goals section draws, from the savings store's goals and totals: the
// reached count, the totals row and the top goals. Nothing here keeps state.
namespace fenlark::dashboard::DashboardSavingsSection {

using TimePoint = std::chrono::system_clock::time_point;

// The "Saved" row: absent, waiting for the totals, or showing them.
struct Totals
{
    enum class Kind { none, loading, ready };

    Kind kind = Kind::none;
    std::string subtitle;
    std::string savedText;
    double barValue = 0;
    double barMax = 0;
    std::string barValueText;
    bool showsDivider = false;

    bool operator==(const Totals &) const = default;
};

struct View
{
    DashboardRules::SavingsState state;
    std::string reachedText; // "2/5 reached", or empty
    Totals totals;
    std::string goalsMessage; // "Loading goals…" while the totals wait for the goals
    std::vector<SavingsGoalRow> goals;
};

// "2/5 reached" once at least one goal exists; empty otherwise.
std::string goalsReachedText(const SavingsGoalSummary *summary);

// Whole days from now to the local midnight of a "yyyy-MM-dd" day, rounded up and never
// negative; none without a date or when it does not read.
std::optional<long long> daysUntil(const std::optional<std::string> &day, TimePoint now);

// "40% funded · 12 days left", "… · target date passed", or without a deadline part.
std::string goalSubtitle(const SavingsGoal &goal, TimePoint now);

SavingsGoalRow goalRow(const SavingsGoal &goal, bool showsDivider, bool isSelected, TimePoint now);

// The section from all of the store's goals (archived ones included; none until loaded) and
// its totals; `selectedGoalId` is the goal whose panel is open.
View build(const std::vector<SavingsGoal> *goals, const SavingsGoalSummary *summary, TimePoint now,
           const std::optional<std::string> &selectedGoalId);

} // namespace fenlark::dashboard::DashboardSavingsSection
