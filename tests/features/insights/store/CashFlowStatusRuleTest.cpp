/*
 * Hands the cash-flow status rule summaries built by hand, with no store behind them, and compares
 * the whole status line it returns.
 */
#include "features/insights/store/CashFlowStatusRule.h"
#include "ui/MoneyText.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(CashFlowStatusRule, TheMonthsNetKeptOrOverMarkedWhileAnEstimate)
{
    expectStatus(cashFlowStatus(std::nullopt), none(), "no dashboard");
    expectStatus(cashFlowStatus(CashFlowSummary{0, 0, 0, std::nullopt}), none(), "nothing moved");
    // The net of -2350.4 loses its sign to the word "over" and is rounded to whole dollars in the
    // short text.
    expectStatus(cashFlowStatus(CashFlowSummary{1000, 3350.4, -2350.4, true}),
                 line("≈ $2,350 over", Tone::Muted, "About " + ui::MoneyText::full(2350.4) + " over (estimate)"), "estimate");
    expectStatus(cashFlowStatus(CashFlowSummary{100, 100, 0, false}), line("$0 kept", Tone::Muted, ui::MoneyText::full(0) + " kept"),
                 "zero net is kept");
}

} // namespace
} // namespace fenlark::insights
