// The debt line of the sidebar.
#include "features/debt/rules/DebtStatusRule.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::debt::status {
namespace {

using Tone = RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

// A strategy's run: whether it pays everything off, and by when.
PayoffRun run(bool allPaidOff, const char *debtFreeDate = nullptr)
{
    // The date is left as PayoffRun makes it unless the caller gives one, so run(false) stands for
    // a plan with no debt-free month.
    PayoffRun made;
    made.allPaidOff = allPaidOff;
    if (debtFreeDate)
        made.debtFreeDate = QString::fromLatin1(debtFreeDate);
    return made;
}

TEST(DebtStatusRuleTest, EstimateNoPayoffOrTheDebtFreeMonth)
{
    // The three constants differ from a usable debt in one input each: zeroMinimum has 0 where
    // complete has 50, and estimatedRate sets the flag after the rate.
    const Debt complete{true, 50, 15.0, false, std::nullopt, std::nullopt};
    const Debt zeroMinimum{true, 0, 15.0, false, std::nullopt, std::nullopt};
    // Only the active flag changes. Its row pairs it with complete, so a rule that counted
    // inactive debts would answer Estimate instead of Mar 2027.
    Debt inactiveZero = zeroMinimum;
    inactiveZero.isActive = false;
    const Debt estimatedRate{true, 50, 15.0, true, std::nullopt, std::nullopt};
    // Only the avalanche run ends, so the text shows which run was read: Mar 2027 for avalanche,
    // No payoff for snowball.
    const PayoffComparison comparison{run(true, "2027-03-01"), run(false), DebtStrategy::Avalanche};
    // Each run has its own bad date. A saved Avalanche reads "202703"; with nothing saved, the
    // recommended Snowball leads to month 13.
    const PayoffComparison badDate{run(true, "202703"), run(true, "2027-13-01"), DebtStrategy::Snowball};
    const struct
    {
        const char *row;
        bool loaded;
        std::vector<Debt> debts;
        std::optional<PayoffComparison> comparison;
        std::optional<DebtStrategy> saved;
        std::optional<RailStatus> expected;
    } rows[] = {
        {"not loaded", false, {complete}, comparison, std::nullopt, none()},
        {"a zero minimum needs inputs", true, {zeroMinimum}, comparison, std::nullopt, line("Estimate", Tone::Warning)},
        {"an estimated rate needs inputs", true, {estimatedRate}, comparison, std::nullopt, line("Estimate", Tone::Warning)},
        {"inactive debts do not count", true, {inactiveZero, complete}, comparison, std::nullopt, line("Mar 2027", Tone::Muted)},
        {"no comparison", true, {complete}, std::nullopt, std::nullopt, none()},
        {"saved snowball never pays off", true, {complete}, comparison, DebtStrategy::Snowball, line("No payoff", Tone::Warning)},
        {"another saved strategy follows the recommendation", true, {complete}, comparison, DebtStrategy::Other,
         line("Mar 2027", Tone::Muted)},
        {"a date too short", true, {complete}, badDate, DebtStrategy::Avalanche, none()},
        {"month 13", true, {complete}, badDate, std::nullopt, none()},
    };
    // The row's text goes along so that a failure names its case.
    for (const auto &r : rows)
        expectStatus(debtStatus(r.loaded, r.debts, r.comparison, r.saved), r.expected, r.row);
}

} // namespace
} // namespace fenlark::debt::status
