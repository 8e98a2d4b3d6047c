// The debt feature in the window shell: its quick-add entry starts the debt store and offers the
// accounts a debt may link to.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/DebtFeature.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fenlark::debt {
namespace {

records::BudgetAccount account(const char *id, const char *type)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = id;
    a.type = type;
    return a;
}

TEST(DebtFeatureTest, QuickAddStartsTheStoreAndOffersEveryAccountButAssets)
{
    backend::testing::StoreHarness s;
    auto &h = s.h;
    h.signInAndArm();
    h.send("accounts:getAccounts", std::vector{account("checking", "Checking"), account("house", "Asset"),
                                               account("card", "Credit Card"), account("loan", "Loan")});
    shell::FeatureRegistry features;
    registerDebt(features);
    shell::AuthenticatedShell::Dependencies d;
    d.backend = h.facade.get();
    d.features = &features;
    shell::AuthenticatedShell shell(std::move(d));
    ASSERT_FALSE(h.live("debts:getDebts"));

    shell.quickAddNamed(QStringLiteral("debt"));
    s.pump();
    EXPECT_TRUE(h.live("debts:getDebts")) << "the debt store opened its feeds";
    const auto &route = shell.slideOver()->route();
    ASSERT_TRUE(route);
    EXPECT_EQ(route->kind, shell::SlideOverRoute::Kind::AddDebt);
    EXPECT_EQ(route->store, shell.stores()->store(shell::PageStoreKey::Debt));
    std::vector<std::string> offered;
    for (const auto &a : route->accounts)
        offered.push_back(a.id);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"card", "checking", "loan"}));
}

} // namespace
} // namespace fenlark::debt
