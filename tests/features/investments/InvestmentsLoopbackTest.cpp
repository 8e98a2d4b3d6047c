// The investment stores over the embedded backend on loopback: the demo household's overview,
// value history and month decode whole, and the consent is offered exactly where the backend
// grants it.
#include "support/MemberLoopback.h"

#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "platform/realtime/QtTimerSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fenlark::investments {
namespace {

class InvestmentsLoopbackTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
};

TEST_F(InvestmentsLoopbackTest, TheDemoHouseholdDecodesAndConsentFollowsTheBackend)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(signIn());
    realtime::QtTimerSource timers;
    InvestmentsStore store({&timers, {}});
    MonthlyInvestingStore month({&timers});
    store.start(backend::callsOf(facade.get()), true);
    month.load(backend::callsOf(facade.get()), std::nullopt);
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.overview() && store.history() && month.summary(); }));
    EXPECT_FALSE(store.loadError());

    const InvestmentsOverview &overview = *store.overview();
    const auto brokerage = std::find_if(overview.accounts.begin(), overview.accounts.end(),
                                        [](const InvestmentAccountSummary &a) { return a.name == "Index Fund Brokerage"; });
    ASSERT_NE(brokerage, overview.accounts.end());
    EXPECT_FALSE(brokerage->holdings.empty());
    EXPECT_FALSE(overview.securities.empty());
    EXPECT_FALSE(store.history()->total.empty());
    EXPECT_TRUE(month.summary()->hasInvestments);

    // Each account waiting for consent: a token exactly where the view offers "Show holdings".
    int asked = 0;
    for (const InvestmentAccountSummary &account : overview.accounts) {
        if (account.holdingsStatus() != InvestmentAccountStatus::NeedsConsent || !account.itemId)
            continue;
        std::optional<Expected<std::string, InvestmentCallError>> token;
        store.createInvestmentsLinkToken(account.itemId->str(), [&](auto outcome) { token = std::move(outcome); });
        ASSERT_TRUE(fenlark::testing::waitFor([&] { return token.has_value(); }));
        EXPECT_EQ(token->has_value(), account.mayShowHoldings()) << account.name.str();
        ++asked;
    }
    EXPECT_GT(asked, 0) << "the demo has accounts waiting for consent";
}

} // namespace
} // namespace fenlark::investments
