// The debt feature in the window shell: its quick-add entry starts the debt store and offers the
// accounts a debt may link to.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/DebtFeature.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/debt/store/DebtStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fenlark::debt {
namespace {

// The id doubles as the name, and the type goes in by its spelling, as in a backend record.
records::BudgetAccount account(const char *id, const char *type)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = id;
    a.type = records::Spelled<records::AccountType>::read(type);
    return a;
}

// Follows a quick-add by name from the shell to the open slide-over: the route must carry the add
// panel's kind, the session's debt store and the accounts on offer.
TEST(DebtFeatureTest, QuickAddStartsTheStoreAndOffersEveryAccountButAssets)
{
    backend::testing::StoreHarness s;
    auto &h = s.h;
    h.signInAndArm();
    // The accounts arrive before the quick-add, because the route takes its list of them when it
    // opens.
    h.send("accounts:getAccounts", std::vector{account("checking", "Checking"), account("house", "Asset"),
                                               account("card", "Credit Card"), account("loan", "Loan")});
    // Declared before the shell, which keeps a pointer to it, so it is destroyed after the shell.
    shell::FeatureRegistry features;
    registerDebt(features);
    shell::AuthenticatedShell::Dependencies d;
    d.backend = h.facade.get();
    d.features = &features;
    shell::AuthenticatedShell shell(std::move(d));
    // No debts feed is live before the quick-add, so the later check shows that the quick-add
    // opened it.
    ASSERT_FALSE(h.live("debts:getDebts"));

    shell.quickAddNamed(QStringLiteral("debt"));
    s.pump();
    EXPECT_TRUE(h.live("debts:getDebts")) << "the debt store opened its feeds";
    const auto &route = shell.slideOver()->route();
    ASSERT_TRUE(route);
    const auto *panels = features.provided().get<DebtPanels>();
    ASSERT_TRUE(panels);
    EXPECT_EQ(route->kind, panels->addDebt);
    // The panel must work on the very store the session holds, not on a second one.
    EXPECT_EQ(route->store, shell.stores()->find<DebtStore>());
    std::vector<std::string> offered;
    // A variant holding some other type would yield an empty vector here, and the comparison below
    // would fail.
    for (const auto &a : route->record.value<std::vector<records::BudgetAccount>>())
        offered.push_back(a.id);
    // Sorting leaves the order of the offer open; what counts is that house, the Asset, is
    // missing.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"card", "checking", "loan"}));
}

} // namespace
} // namespace fenlark::debt

namespace fenlark::debt {
namespace {

// The debt feature's panels as the shell shows them: identity, title and width of each kind.
TEST(DebtFeatureTest, RegistersItsPanels)
{
    shell::FeatureRegistry features;
    registerDebt(features);
    const auto *panels = features.provided().get<DebtPanels>();
    ASSERT_TRUE(panels);
    const struct
    {
        shell::RouteKindId kind;
        const char *name;
        const char *id; // on the record "d"
        const char *title;
    } rows[] = {
        {panels->addDebt, "addDebt", "addDebt", "Add Debt"},
        {panels->planSettings, "debtPlanSettings", "debtPlanSettings", "Plan Settings"},
        {panels->editDebt, "editDebt", "editDebt:d", "Edit Debt"},
        {panels->recordPayment, "recordDebtPayment", "recordDebtPayment:d", "Record Payment"},
    };
    for (const auto &r : rows) {
        ASSERT_TRUE(r.kind.isValid()) << r.name;
        EXPECT_EQ(features.routeKinds().named(QString::fromLatin1(r.name)), r.kind) << r.name;
        // The record "d" is passed for all four kinds, but the add and plan settings ids come out
        // without it. Those panels therefore have one identity whatever the record, while
        // editDebt:d is a panel of its own for that debt.
        const auto route = shell::SlideOverRoute::withRecord(r.kind, QStringLiteral("d"), {});
        EXPECT_EQ(route.id().toStdString(), r.id);
        EXPECT_EQ(route.title().toStdString(), r.title);
        EXPECT_EQ(route.panelWidth(), 520) << r.name;
        // True for the two kinds that act on one existing debt, false for adding and for plan
        // settings.
        EXPECT_EQ(panels->isDebtPanel(r.kind), r.kind == panels->editDebt || r.kind == panels->recordPayment) << r.name;
    }
    EXPECT_TRUE(features.catalog().idNamed(u"debt").isValid());
}

} // namespace
} // namespace fenlark::debt
