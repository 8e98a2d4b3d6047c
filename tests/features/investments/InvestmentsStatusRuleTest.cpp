#include "features/investments/rules/InvestmentsStatusRule.h"
#include "ui/MoneyText.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(InvestmentsStatusRule, Investments)
{
    expectStatus(investmentsStatus(std::nullopt), none(), "no overview");
    expectStatus(investmentsStatus(InvestmentsOverview{5000, 0, false}), none(), "no accounts");
    expectStatus(investmentsStatus(InvestmentsOverview{52000, 2, true}),
                 line("$52K", Tone::Warning, ui::MoneyText::full(52000) + ", prices out of date", true), "stale prices");
    expectStatus(investmentsStatus(InvestmentsOverview{52000, 2, false}), line("$52K", Tone::Positive, ui::MoneyText::full(52000)),
                 "fresh prices");
}

} // namespace
} // namespace fenlark::investments
