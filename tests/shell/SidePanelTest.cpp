/*
 * Checks how a side panel is chosen, shown, kept and closed, first through routes and then through
 * a page's own item. A route pairs a registered kind with a payload; a presenter holds it or hands
 * it to the presenter its route owner names. The global panel acts as such an owner, spreading
 * routes over its slots and reporting open panels to the activity. The item tests drive a modifier
 * instead: setting an item opens the panel, clearing it closes the panel, and a timer later
 * releases the content. Those timers are fake, so no test waits in real time.
 */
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

// Kinds as features register them: fixed, on a record, on a record or new; with own slots.
struct Kinds
{
    // Members are initialised in the order they are declared, so the table has to stand before the
    // ids that its add calls return.
    RouteKinds table;
    RouteKindId addTransaction = table.add({.name = QStringLiteral("addTransaction"),
                                            .idPrefix = QStringLiteral("addTransaction"),
                                            .title = QStringLiteral("Add Transaction"),
                                            .panelWidth = 504,
                                            .ownSlot = true});
    RouteKindId editTransaction = table.add({.name = QStringLiteral("editTransaction"),
                                             .idPrefix = QStringLiteral("transaction:"),
                                             .identity = RouteIdentity::Record,
                                             .title = QStringLiteral("Edit Transaction"),
                                             .panelWidth = 504,
                                             .ownSlot = true});
    // Without a record id this kind takes newTitle and the identity savingsGoal:new; with the id g
    // it takes title and savingsGoal:g. It sets no panelWidth, so the tests expect the default of
    // 520.
    RouteKindId goalForm = table.add({.name = QStringLiteral("savingsGoalForm"),
                                      .idPrefix = QStringLiteral("savingsGoal:"),
                                      .identity = RouteIdentity::RecordOrNew,
                                      .title = QStringLiteral("Edit Savings Goal"),
                                      .newTitle = QStringLiteral("New Savings Goal")});
    RouteKindId addAccount = table.add({.name = QStringLiteral("addAccount"),
                                        .idPrefix = QStringLiteral("addAccount"),
                                        .title = QStringLiteral("Add Account")});
    RouteKindId categoryDetail = table.add({.name = QStringLiteral("categoryDetail"),
                                            .idPrefix = QStringLiteral("categoryDetail:"),
                                            .identity = RouteIdentity::Record,
                                            .title = QStringLiteral("Category"),
                                            .panelWidth = 550});
};

TEST(SlideOverRouteTest, IdentityTitleAndWidthComeFromTheRegisteredKind)
{
    Kinds k;
    QObject store;
    struct Case
    {
        SlideOverRoute route;
        const char *id;
        const char *title;
        int width;
    };
    // The identity is the kind's prefix followed by the record id, so transaction: and t1 give
    // transaction:t1. A fixed kind's prefix is its whole identity.
    const Case cases[] = {
        {SlideOverRoute::fixed(k.addTransaction), "addTransaction", "Add Transaction", 504},
        {SlideOverRoute::withRecord(k.editTransaction, QStringLiteral("t1"), {}), "transaction:t1", "Edit Transaction", 504},
        // An empty record id leaves the bare prefix.
        {SlideOverRoute::withRecord(k.editTransaction, QString(), {}), "transaction:", "Edit Transaction", 504},
        {SlideOverRoute::withStore(k.goalForm, &store, std::nullopt), "savingsGoal:new", "New Savings Goal", 520},
        {SlideOverRoute::withStore(k.goalForm, &store, QStringLiteral("g")), "savingsGoal:g", "Edit Savings Goal", 520},
        {SlideOverRoute::fromPage(k.addAccount, QStringLiteral("debt")), "addAccount", "Add Account", 520},
        {SlideOverRoute::withRecord(k.categoryDetail, QStringLiteral("c9"), QVariant(7)), "categoryDetail:c9", "Category", 550},
        // A route of no registered kind has no identity and no panel.
        {SlideOverRoute::fixed(k.table.named(u"editRecurringSeries")), "", "", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.route.id().toStdString(), c.id);
        EXPECT_EQ(c.route.title().toStdString(), c.title) << c.id;
        EXPECT_EQ(c.route.panelWidth(), c.width) << c.id;
    }

    // Payloads other than the record id never enter the identity.
    EXPECT_EQ(SlideOverRoute::fromPage(k.addAccount, QStringLiteral("a")).id(), SlideOverRoute::fixed(k.addAccount).id());
    EXPECT_EQ(SlideOverRoute::withStore(k.goalForm, &store, QStringLiteral("g"), QVariant(1)).id(),
              SlideOverRoute::withRecord(k.goalForm, QStringLiteral("g"), QVariant(2)).id());
}

TEST(RouteKindsTest, KindsAreFoundByTheirNameAndNamesAreUnique)
{
    Kinds k;
    struct Case
    {
        const char *name;
        RouteKindId expected;
        bool opensWithoutRecord;
    };
    // A fixed kind and a record-or-new kind open without a record, a pure record kind does not. An
    // unknown or empty name gives a default id, and a route made from it answers false instead of
    // failing.
    const Case cases[] = {
        {"addTransaction", k.addTransaction, true},
        {"editTransaction", k.editTransaction, false},
        {"savingsGoalForm", k.goalForm, true},
        {"categoryDetail", k.categoryDetail, false},
        {"addDebt", {}, false},
        {"", {}, false},
    };
    for (const Case &c : cases) {
        const RouteKindId found = k.table.named(QString::fromLatin1(c.name));
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_EQ(SlideOverRoute::fixed(found).opensWithoutRecord(), c.opensWithoutRecord) << c.name;
    }
    // The name decides what is a duplicate: the second addAccount is turned down despite its
    // different prefix, and the refusal shows as an invalid id.
    EXPECT_FALSE(k.table.add({.name = QStringLiteral("addAccount"), .idPrefix = QStringLiteral("other")}).isValid());
    EXPECT_FALSE(k.table.add({}).isValid()) << "a kind needs a name";
    EXPECT_EQ(k.table.all().size(), 5u);
    EXPECT_EQ(k.table.named(u"addAccount")->idPrefix, QStringLiteral("addAccount")) << "the first stays";
}

TEST(SlideOverPresenterTest, PresentGoesToTheOwnersPresenterOrStaysHere)
{
    Kinds k;
    SlideOverPresenter shared;
    SlideOverPresenter other;
    QSignalSpy sharedChanges(&shared, &SlideOverPresenter::routeChanged);

    shared.present(SlideOverRoute::fixed(k.addAccount));
    EXPECT_EQ(shared.routeId(), "addAccount");

    shared.setRouteOwner([&](const SlideOverRoute &route) -> SlideOverPresenter * {
        return route.kind == k.addTransaction ? &other : &shared;
    });
    shared.present(SlideOverRoute::fixed(k.addTransaction));
    EXPECT_EQ(shared.routeId(), "addAccount");
    EXPECT_EQ(other.routeId(), "addTransaction");

    // An owner naming the presenter it was asked on keeps the route there, without recursing.
    shared.present(SlideOverRoute::fixed(k.categoryDetail));
    EXPECT_EQ(shared.routeId(), "categoryDetail:");
    // The same route again is a change every time.
    shared.present(SlideOverRoute::fixed(k.categoryDetail));
    // addAccount once and categoryDetail twice make three; the addTransaction route handed to the
    // other presenter does not count as a change here.
    EXPECT_EQ(sharedChanges.count(), 3);
}

// The own slots in the order given: the new transaction's is slot 1, the editor's slot 2.
class GlobalSidePanelTest : public ::testing::Test
{
protected:
    static constexpr int kNewTransaction = 1;
    static constexpr int kTransactionEdit = 2;

    Kinds k;
    SlideOverPresenter shared;
    SidePanelActivity activity;
    // Declared last because it is built from the presenter, the activity and the kinds, and so
    // destroyed first, while the presenter it set its route owner on still exists.
    GlobalSidePanel panel{shared, activity, {k.addTransaction, k.editTransaction}};
};

TEST_F(GlobalSidePanelTest, OwnSlotRoutesGetTheirSlotsAndCloseTheGlobalOne)
{
    EXPECT_EQ(panel.slotOf(k.addTransaction), kNewTransaction);
    EXPECT_EQ(panel.slotNamed(QStringLiteral("editTransaction")), kTransactionEdit);
    EXPECT_EQ(panel.slotOf(k.addAccount), -1) << "a kind of the global slot";
    QSignalSpy opened(&activity, &SidePanelActivity::globalSidePanelOpened);
    shared.present(SlideOverRoute::fixed(k.addAccount));
    EXPECT_EQ(panel.expanded(), GlobalSidePanel::Global);
    EXPECT_TRUE(activity.isGlobalPanelOpen());

    // The panel's route owner sends this kind to slot 1, and bringing that slot forward takes the
    // addAccount route off the shared presenter.
    shared.present(SlideOverRoute::fixed(k.addTransaction));
    EXPECT_FALSE(shared.hasRoute()) << "the global panel closes";
    EXPECT_EQ(panel.presenter(kNewTransaction)->routeId(), "addTransaction");
    EXPECT_EQ(panel.expanded(), kNewTransaction);
    EXPECT_TRUE(shared.hasSlotRoute());
    EXPECT_EQ(opened.count(), 2) << "each slot coming forward closes the page panels";
}

TEST_F(GlobalSidePanelTest, AGlobalRouteCollapsesTheOwnSlotWhichResumes)
{
    shared.present(SlideOverRoute::fixed(k.addTransaction));
    // Slot 2 comes forward here and slot 1 steps back with its route, so by the time addAccount
    // takes the global slot both own slots are collapsed and resumable.
    shared.present(SlideOverRoute::withRecord(k.editTransaction, QStringLiteral("t"), {}));
    shared.present(SlideOverRoute::fixed(k.addAccount));
    EXPECT_EQ(panel.expanded(), GlobalSidePanel::Global);
    EXPECT_EQ(panel.resumableSlots(), (QVariantList{kNewTransaction, kTransactionEdit}));
    EXPECT_EQ(panel.presenter(kNewTransaction)->routeId(), "addTransaction") << "collapsed, kept";

    // Expanding slot 1 takes it off the resumable list, which leaves slot 2. The global route is
    // cleared rather than collapsed, so nothing global is left to resume.
    panel.expand(kNewTransaction);
    EXPECT_FALSE(shared.hasRoute()) << "resuming closes the global panel";
    EXPECT_EQ(panel.resumableSlots(), (QVariantList{kTransactionEdit}));

    // Collapsing hides the shown slot without dropping its route. An open panel and a held route
    // are therefore different questions: the activity reports no panel open while hasSlotRoute
    // stays true.
    panel.collapse();
    EXPECT_FALSE(panel.expanded().has_value());
    EXPECT_FALSE(activity.isGlobalPanelOpen()) << "only collapsed slots: no panel open";
    EXPECT_TRUE(shared.hasSlotRoute());
}

TEST_F(GlobalSidePanelTest, ClosingTheShownSlotLeavesCollapsedOnesAlone)
{
    shared.present(SlideOverRoute::fixed(k.addTransaction));
    shared.present(SlideOverRoute::fixed(k.addAccount));
    panel.close(GlobalSidePanel::Global);
    EXPECT_FALSE(panel.expanded().has_value());
    EXPECT_FALSE(activity.isGlobalPanelOpen());
    EXPECT_TRUE(panel.showsResume(kNewTransaction));

    // A collapsed slot can be closed too, which drops its route. It was the last one held, so
    // hasSlotRoute turns false.
    panel.close(kNewTransaction);
    EXPECT_FALSE(shared.hasSlotRoute());
    // Slots that do not exist are left alone.
    panel.expand(3);
    panel.close(-1);
    EXPECT_FALSE(panel.expanded().has_value());
}

TEST_F(GlobalSidePanelTest, TheRouteOwnerLeavesWithThePanel)
{
    // This panel sets its own route owner on the presenter that the fixture's panel already uses.
    // Deleting it leaves neither owner in place: under the fixture's panel addTransaction would
    // have gone to slot 1 and shared would hold no route. An owner left behind would call into the
    // deleted panel.
    auto *gone = new GlobalSidePanel(shared, activity, {k.addTransaction});
    delete gone;
    shared.present(SlideOverRoute::fixed(k.addTransaction));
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
    // The list runs from oldest to newest. Pushing page, nested and page again gives nested, page,
    // with no second entry that would need its own remove.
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
    // Registering id 1 again updates its state instead of adding a second panel. Page and global
    // panels are tracked apart, so the open global one keeps the answer true.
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
    // The order counts: the modifier is built on these timers and the spies connect to the
    // modifier. Sharing the timers lets a test look at and fire the release that the modifier
    // started.
    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
    SidePanelItemModifier modifier{timers};
    QSignalSpy dismissed{&modifier, &SidePanelItemModifier::dismissed};
    QSignalSpy displayedChanges{&modifier, &SidePanelItemModifier::displayedChanged};

    static QVariantMap item(const char *id, const char *name = "")
    {
        return {{QStringLiteral("id"), QString::fromUtf8(id)}, {QStringLiteral("name"), QString::fromUtf8(name)}};
    }
    // A cleared item turns into an empty map and then an empty string, so this can't tell it from
    // an item with an empty id. The test of the release asks isValid instead.
    QString shownId() const { return modifier.shown().toMap().value("id").toString(); }
    QString displayedId() const { return modifier.displayedIdentity().toString(); }
};

TEST(SidePanelItemTest, TheLastItemOutlivesTheCloseByFortyFiveHundredthsOfASecond)
{
    ItemPanel p;
    p.modifier.setItem(ItemPanel::item("a"));
    EXPECT_TRUE(p.modifier.isPresented());
    EXPECT_TRUE(p.timers->pending().empty());

    // Clearing the item ends the presentation and sends dismissed at once; the content waits for
    // the timer, so the closing panel does not go blank.
    p.modifier.setItem(QVariant());
    EXPECT_FALSE(p.modifier.isPresented());
    EXPECT_EQ(p.dismissed.count(), 1);
    EXPECT_EQ(p.displayedId(), "a") << "the closing panel still has its content";
    EXPECT_EQ(p.timers->pending(), std::vector<std::chrono::milliseconds>{SidePanelItemModifier::kShownOutlives});

    // Firing runs the release straight away. It clears shown and the identity, and adds no second
    // dismissed, since the close was already reported.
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
    // The id decides whether it is the same item: b with a new name keeps its identity, but
    // displayedChanged still fires once more so that the new name can reach the view.
    p.modifier.setItem(ItemPanel::item("b", "renamed"));
    EXPECT_EQ(p.displayedId(), "b");
    EXPECT_EQ(p.displayedChanges.count(), changes + 1);

    // Gone and back within 0.45 s: the release is cancelled and `shown` never clears.
    QSignalSpy shownChanges(&p.modifier, &SidePanelItemModifier::shownChanged);
    p.modifier.setItem(QVariant());
    // A release left waiting would later clear the item that has just come back.
    p.modifier.setItem(ItemPanel::item("b"));
    EXPECT_TRUE(p.timers->pending().empty());
    EXPECT_EQ(p.timers->fireAll(), 0);
    EXPECT_EQ(p.shownId(), "b");
    EXPECT_EQ(shownChanges.count(), 0);
    // The short close still counts: dismissed went out when the item was cleared and is not held
    // back until the release.
    EXPECT_EQ(p.dismissed.count(), 1);
}

TEST(SidePanelItemTest, ThePanelClosingItselfClearsTheItemAndPresentingDoesNothing)
{
    ItemPanel p;
    // Presentation follows the item, so asking for it with no item set leaves the panel closed.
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
    // No item and a null pointer both give no identity. A map or object with an id is known by it,
    // so 7 for the map; an object without one stands for itself, as does a plain value such as
    // acct.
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
