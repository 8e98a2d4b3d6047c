// The savings line of the sidebar.
#include "features/savings/rules/SavingsStatusRule.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::savings::status {
namespace {

using Tone = RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

// The three numbers are active goals, saved and target. Unloaded goals, an unloaded summary, no
// active goal or a zero target give no line at all, which also keeps the share from dividing by
// zero. The share stays within 0 and 100.
TEST(SavingsStatusRuleTest, FundedShareOfTheActiveGoals)
{
    expectStatus(savingsStatus(false, SavingsSummary{1, 10, 100}), none(), "goals not loaded");
    expectStatus(savingsStatus(true, std::nullopt), none(), "summary not loaded");
    expectStatus(savingsStatus(true, SavingsSummary{0, 10, 100}), none(), "no active goal");
    expectStatus(savingsStatus(true, SavingsSummary{1, 10, 0}), none(), "no target");
    expectStatus(savingsStatus(true, SavingsSummary{2, 1200, 1000}), line("100% funded", Tone::Muted), "capped");
    expectStatus(savingsStatus(true, SavingsSummary{2, -50, 1000}), line("0% funded", Tone::Muted), "negative saved");
    // 125 of 1000 is 12.5, a tie: rounding half to even would show 12 instead of 13.
    expectStatus(savingsStatus(true, SavingsSummary{2, 125, 1000}), line("13% funded", Tone::Muted), "half away from zero");
}

} // namespace
} // namespace fenlark::savings::status
