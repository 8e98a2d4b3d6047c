/*
 * Checks the investments status twice over. The first test hands the rule plain figures and
 * compares the status it returns, from no overview at all to stale and fresh prices. The second
 * decodes an overview, derives the figures from it and a fixed day, and checks the longer line
 * with cents made from the same two inputs.
 */
#include "features/investments/rules/InvestmentsStatusRule.h"
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/records/InvestmentsOverview.h"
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
    expectStatus(investmentsStatus(InvestmentsStatusFigures{5000, 0, false}), none(), "no accounts");
    // This case and the next share total and account count, so the tone, the suffix and the last
    // flag differ because of the stale flag alone.
    expectStatus(investmentsStatus(InvestmentsStatusFigures{52000, 2, true}),
                 line("$52K", Tone::Warning, ui::MoneyText::full(52000) + ", prices out of date", true), "stale prices");
    expectStatus(investmentsStatus(InvestmentsStatusFigures{52000, 2, false}), line("$52K", Tone::Positive, ui::MoneyText::full(52000)),
                 "fresh prices");
}

TEST(InvestmentsStatusRule, FiguresAndThePagesOwnLine)
{
    using namespace testing;
    // The day is fixed so that staleness does not depend on when the test runs: against March 13,
    // prices of March 7 are stale and those of March 12 are not.
    const QDateTime thursday(QDate(2025, 3, 13), QTime(10, 0));
    const auto stale = records::decode<InvestmentsOverview>(
        overviewJson(accountJson("a1", "ready", {}, R"(,"pricesAsOf":"2025-03-07")"))).value();
    const auto figures = InvestmentsStatusFigures::of(stale, thursday);
    EXPECT_EQ(figures.accountCount, 1);
    EXPECT_TRUE(figures.hasStalePrices);
    expectStatus(investmentsStatusLine(stale, thursday), line("$1,000.00 · stale", Tone::Warning), "stale");
    auto fresh = stale;
    fresh.totalValue = 0.004;
    fresh.accounts[0].pricesAsOf = records::SharedText("2025-03-12");
    expectStatus(investmentsStatusLine(fresh, thursday), line("$0.00", Tone::Positive), "fresh, below half a cent");
}

} // namespace
} // namespace fenlark::investments
