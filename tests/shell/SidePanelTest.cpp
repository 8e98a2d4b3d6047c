#include "shell/EscapeStack.h"
#include "shell/GlobalSidePanel.h"
#include "shell/SidePanelActivity.h"
#include "shell/SidePanelItemModifier.h"
#include "ShellFakeTimers.h"
#include "shell/SlideOverPresenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using RouteKind = SlideOverRoute::Kind;

records::BudgetAccount account(const char *id)
{
    records::BudgetAccount a;
    a.id = id;
    return a;
}

SlideOverRoute withAccounts(SlideOverRoute route, std::vector<records::BudgetAccount> accounts)
{
    route.accounts = std::move(accounts);
    return route;
}

TEST(SlideOverRouteTest, IdentityTextsNameTheRouteAndOnlyTheRecordId)
{
    records::BudgetTransaction transaction;
    transaction.id = "t1";
    records::BudgetCategory category;
    category.id = "c9";
    QObject store;
    struct Case
    {
        SlideOverRoute route;
        const char *id;
    };
    const Case cases[] = {
        {SlideOverRoute::editTransaction(transaction), "transaction:t1"},
        {SlideOverRoute::editAccount(account("a2")), "account:a2"},
        {SlideOverRoute::categoryDetail(category), "categoryDetail:c9"},
        {SlideOverRoute::editCategory(category), "editCategory:c9"},
        {SlideOverRoute::withStore(RouteKind::SavingsGoalForm, &store, std::nullopt), "savingsGoal:new"},
        {SlideOverRoute::withStore(RouteKind::SavingsGoalForm, &store, QStringLiteral("g")), "savingsGoal:g"},
        {SlideOverRoute::withStore(RouteKind::SavingsGoalDetail, &store, QStringLiteral("g")), "savingsGoalDetail:g"},
        {SlideOverRoute::withStore(RouteKind::SavingsContribution, &store, QStringLiteral("g")), "savingsContribution:g"},
        {SlideOverRoute::withStore(RouteKind::EditSavingsContribution, &store, QStringLiteral("k")),
         "editSavingsContribution:k"},
        {SlideOverRoute::withStore(RouteKind::EditRecurringSeries, &store, QStringLiteral("s")), "recurringSeries:s"},
        {withAccounts(SlideOverRoute::withStore(RouteKind::AddDebt, &store, std::nullopt), {account("a"), account("b")}), "addDebt"},
        {SlideOverRoute::withStore(RouteKind::DebtPlanSettings, &store, std::nullopt), "debtPlanSettings"},
        {SlideOverRoute::withStore(RouteKind::EditDebt, &store, QStringLiteral("d")), "editDebt:d"},
        {SlideOverRoute::withStore(RouteKind::RecordDebtPayment, &store, QStringLiteral("d")), "recordDebtPayment:d"},
        {SlideOverRoute::fromPage(RouteKind::Intelligence, QStringLiteral("debt")), "intelligence"},
        {SlideOverRoute::fixed(RouteKind::AddTransaction), "addTransaction"},
        {SlideOverRoute::fixed(RouteKind::AddAccount), "addAccount"},
        {SlideOverRoute::fixed(RouteKind::AddCategory), "addCategory"},
        // An empty record id leaves the bare prefix.
        {SlideOverRoute::editTransaction({}), "transaction:"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.route.id().toStdString(), c.id);

    // Payloads other than the record id never enter the identity.
    EXPECT_EQ(SlideOverRoute::fromPage(RouteKind::Intelligence, QStringLiteral("a")).id(), SlideOverRoute::fromPage(RouteKind::Intelligence, std::nullopt).id());
    EXPECT_EQ(SlideOverRoute::fixed(RouteKind::AddDebt).id(),
              withAccounts(SlideOverRoute::withStore(RouteKind::AddDebt, &store, std::nullopt), {account("x")}).id());
}

TEST(SlideOverRouteTest, PanelWidthsFollowTheRoute)
{
    EXPECT_EQ(SlideOverRoute::fixed(RouteKind::AddTransaction).panelWidth(), 504);
    EXPECT_EQ(SlideOverRoute::editTransaction({}).panelWidth(), 504);
    EXPECT_EQ(SlideOverRoute::fixed(RouteKind::AddCategory).panelWidth(), 550);
    EXPECT_EQ(SlideOverRoute::categoryDetail({}).panelWidth(), 550);
    EXPECT_EQ(SlideOverRoute::editCategory({}).panelWidth(), 550);
    EXPECT_EQ(SlideOverRoute::fixed(RouteKind::AddAccount).panelWidth(), 520);
    EXPECT_EQ(SlideOverRoute::fromPage(RouteKind::Intelligence, std::nullopt).panelWidth(), 520);
}

TEST(SlideOverPresenterTest, PresentGoesToTheOwnersPresenterOrStaysHere)
{
    SlideOverPresenter shared;
    SlideOverPresenter other;
    QSignalSpy sharedChanges(&shared, &SlideOverPresenter::routeChanged);

    shared.present(SlideOverRoute::fixed(RouteKind::AddAccount));
    EXPECT_EQ(shared.routeId(), "addAccount");

    shared.setRouteOwner([&](const SlideOverRoute &route) -> SlideOverPresenter * {
        return route.kind == RouteKind::AddTransaction ? &other : &shared;
    });
    shared.present(SlideOverRoute::fixed(RouteKind::AddTransaction));
    EXPECT_EQ(shared.routeId(), "addAccount");
    EXPECT_EQ(other.routeId(), "addTransaction");

    // An owner naming the presenter it was asked on keeps the route there, without recursing.
    shared.present(SlideOverRoute::fixed(RouteKind::AddCategory));
    EXPECT_EQ(shared.routeId(), "addCategory");
    // The same route again is a change every time.
    shared.present(SlideOverRoute::fixed(RouteKind::AddCategory));
    EXPECT_EQ(sharedChanges.count(), 3);
}

class GlobalSidePanelTest : public ::testing::Test
{
protected:
    SlideOverPresenter shared;
    SidePanelActivity activity;
    GlobalSidePanel panel{shared, activity};
};

TEST_F(GlobalSidePanelTest, TransactionRoutesGetTheirOwnSlotsAndCloseTheGlobalOne)
{
    QSignalSpy opened(&activity, &SidePanelActivity::globalSidePanelOpened);
    shared.present(SlideOverRoute::editAccount(account("a")));
    EXPECT_EQ(panel.expanded(), GlobalSidePanel::Global);
    EXPECT_TRUE(activity.isGlobalPanelOpen());

    shared.present(SlideOverRoute::fixed(RouteKind::AddTransaction));
    EXPECT_FALSE(shared.hasRoute()) << "the account edit closes";
    EXPECT_EQ(panel.newTransactionPresenter()->routeId(), "addTransaction");
    EXPECT_EQ(panel.expanded(), GlobalSidePanel::NewTransaction);
    EXPECT_TRUE(shared.hasSlotRoute());
    EXPECT_EQ(opened.count(), 2) << "each slot coming forward closes the page panels";
}

TEST_F(GlobalSidePanelTest, AGlobalRouteCollapsesTheTransactionSlotWhichResumes)
{
    shared.present(SlideOverRoute::fixed(RouteKind::AddTransaction));
    shared.present(SlideOverRoute::editTransaction({}));
    shared.present(SlideOverRoute::editAccount(account("a")));
    EXPECT_EQ(panel.expanded(), GlobalSidePanel::Global);
    EXPECT_TRUE(panel.showsResumeNewTransaction());
    EXPECT_TRUE(panel.showsResumeTransactionEdit());
    EXPECT_EQ(panel.newTransactionPresenter()->routeId(), "addTransaction") << "collapsed, kept";

    panel.expand(GlobalSidePanel::NewTransaction);
    EXPECT_FALSE(shared.hasRoute()) << "resuming closes the account edit";
    EXPECT_FALSE(panel.showsResumeNewTransaction());
    EXPECT_TRUE(panel.showsResumeTransactionEdit());

    panel.collapse();
    EXPECT_FALSE(panel.expanded().has_value());
    EXPECT_FALSE(activity.isGlobalPanelOpen()) << "only collapsed slots: no panel open";
    EXPECT_TRUE(shared.hasSlotRoute());
}

TEST_F(GlobalSidePanelTest, ClosingTheShownSlotLeavesCollapsedOnesAlone)
{
    shared.present(SlideOverRoute::fixed(RouteKind::AddTransaction));
    shared.present(SlideOverRoute::fixed(RouteKind::AddAccount));
    panel.close(GlobalSidePanel::Global);
    EXPECT_FALSE(panel.expanded().has_value());
    EXPECT_FALSE(activity.isGlobalPanelOpen());
    EXPECT_TRUE(panel.showsResumeNewTransaction());

    panel.close(GlobalSidePanel::NewTransaction);
    EXPECT_FALSE(shared.hasSlotRoute());
}

TEST_F(GlobalSidePanelTest, TheRouteOwnerLeavesWithThePanel)
{
    auto *gone = new GlobalSidePanel(shared, activity);
    delete gone;
    shared.present(SlideOverRoute::fixed(RouteKind::AddTransaction));
    EXPECT_EQ(shared.routeId(), "addTransaction");
}

TEST(EscapeStackTest, TheNewestPanelClosesFirst)
{
    EscapeStack stack;
    const int page = stack.newToken();
    const int nested = stack.newToken();
    stack.push(page);
    stack.push(nested);
    EXPECT_EQ(stack.newest(), nested) << "only the newest handler is enabled";

    stack.remove(nested); // the nested panel closed on the first Escape
    EXPECT_EQ(stack.newest(), page);
    stack.remove(page);
    EXPECT_EQ(stack.newest(), 0) << "a third Escape finds nothing";

    // Pushing a token already there moves it to the top; removing a missing one changes nothing.
    stack.push(page);
    stack.push(nested);
    stack.push(page);
    EXPECT_EQ(stack.tokens(), (QList<int>{nested, page}));
    QSignalSpy changes(&stack, &EscapeStack::tokensChanged);
    stack.remove(12345);
    EXPECT_EQ(changes.count(), 0);
}

TEST(SidePanelActivityTest, AnyOpenPanelCountsUntilTheLastCloses)
{
    SidePanelActivity activity;
    activity.registerPanel(1, true);
    activity.setGlobalPanelOpen(true);
    activity.registerPanel(1, false);
    EXPECT_TRUE(activity.isAnyPanelOpen());
    activity.setGlobalPanelOpen(false);
    EXPECT_FALSE(activity.isAnyPanelOpen());
}

} // namespace
} // namespace fenlark::shell

namespace fenlark::shell {
namespace {

// The item panel as the page drives it, with the 0.45 s release on fake timers.
struct ItemPanel
{
    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
    SidePanelItemModifier modifier{timers};
    QSignalSpy dismissed{&modifier, &SidePanelItemModifier::dismissed};
    QSignalSpy displayedChanges{&modifier, &SidePanelItemModifier::displayedChanged};

    static QVariantMap item(const char *id, const char *name = "")
    {
        return {{QStringLiteral("id"), QString::fromUtf8(id)}, {QStringLiteral("name"), QString::fromUtf8(name)}};
    }
    QString shownId() const { return modifier.shown().toMap().value("id").toString(); }
    QString displayedId() const { return modifier.displayedIdentity().toString(); }
};

TEST(SidePanelItemTest, TheLastItemOutlivesTheCloseByFortyFiveHundredthsOfASecond)
{
    ItemPanel p;
    p.modifier.setItem(ItemPanel::item("a"));
    EXPECT_TRUE(p.modifier.isPresented());
    EXPECT_TRUE(p.timers->pending().empty());

    p.modifier.setItem(QVariant());
    EXPECT_FALSE(p.modifier.isPresented());
    EXPECT_EQ(p.dismissed.count(), 1);
    EXPECT_EQ(p.displayedId(), "a") << "the closing panel still has its content";
    EXPECT_EQ(p.timers->pending(), std::vector<std::chrono::milliseconds>{SidePanelItemModifier::kShownOutlives});

    p.timers->fireAll();
    EXPECT_FALSE(p.modifier.shown().isValid());
    EXPECT_FALSE(p.modifier.displayedIdentity().isValid());
    EXPECT_EQ(p.dismissed.count(), 1);
}

TEST(SidePanelItemTest, ItemToItemRebuildsWithoutClosingAndAReturnInTimeCancelsTheRelease)
{
    ItemPanel p;
    QSignalSpy presented(&p.modifier, &SidePanelItemModifier::isPresentedChanged);
    p.modifier.setItem(ItemPanel::item("a"));
    p.modifier.setItem(ItemPanel::item("b"));
    EXPECT_EQ(p.displayedId(), "b");
    EXPECT_EQ(p.shownId(), "b");
    EXPECT_EQ(presented.count(), 1) << "A to B never closes the panel";
    EXPECT_EQ(p.dismissed.count(), 0);

    // The same item with new values keeps its content.
    const int changes = p.displayedChanges.count();
    p.modifier.setItem(ItemPanel::item("b", "renamed"));
    EXPECT_EQ(p.displayedId(), "b");
    EXPECT_EQ(p.displayedChanges.count(), changes + 1);

    // Gone and back within 0.45 s: the release is cancelled and `shown` never clears.
    QSignalSpy shownChanges(&p.modifier, &SidePanelItemModifier::shownChanged);
    p.modifier.setItem(QVariant());
    p.modifier.setItem(ItemPanel::item("b"));
    EXPECT_TRUE(p.timers->pending().empty());
    EXPECT_EQ(p.timers->fireAll(), 0);
    EXPECT_EQ(p.shownId(), "b");
    EXPECT_EQ(shownChanges.count(), 0);
    EXPECT_EQ(p.dismissed.count(), 1);
}

TEST(SidePanelItemTest, ThePanelClosingItselfClearsTheItemAndPresentingDoesNothing)
{
    ItemPanel p;
    p.modifier.setPresented(true);
    EXPECT_FALSE(p.modifier.isPresented());
    p.modifier.setItem(ItemPanel::item("a"));
    p.modifier.setPresented(false); // Escape, the close button, the app-wide panel
    EXPECT_FALSE(p.modifier.item().isValid());
    EXPECT_EQ(p.dismissed.count(), 1);
    p.modifier.setPresented(false);
    EXPECT_EQ(p.dismissed.count(), 1);
}

TEST(SidePanelItemTest, IdentitiesComeFromTheItemsId)
{
    QObject withId;
    withId.setProperty("id", QStringLiteral("obj-1"));
    QObject plain;
    const struct
    {
        const char *what;
        QVariant item;
        QVariant identity;
    } rows[] = {
        {"none", QVariant(), QVariant()},
        {"null", QVariant::fromValue(nullptr), QVariant()},
        {"a map's id", QVariantMap{{"id", 7}, {"name", "x"}}, QVariant(7)},
        {"an object's id", QVariant::fromValue(&withId), QVariant(QStringLiteral("obj-1"))},
        {"an object without one", QVariant::fromValue(&plain), QVariant::fromValue(&plain)},
        {"a plain value", QVariant(QStringLiteral("acct")), QVariant(QStringLiteral("acct"))},
    };
    for (const auto &r : rows)
        EXPECT_EQ(SidePanelItemModifier::identityOf(r.item), r.identity) << r.what;
}

} // namespace
} // namespace fenlark::shell
