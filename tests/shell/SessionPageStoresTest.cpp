/*
 * Drives the page stores of a signed-in session without real time or a real backend. Fake stores
 * write "start x" and "recover x" into one shared log, and the tests compare that log with the
 * expected orders. Two inputs move everything: values sent through the connection subject, and
 * spacing timers fired by hand. The later tests put an owner on top, which swaps the whole set of
 * stores and its status board when the household changes. The last one checks the session object
 * that pages read, including after the facade has gone.
 */
#include "ShellFakeTimers.h"
#include "../backend/facade/FacadeHarness.h"

#include "navigation/RailStatusBoard.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "shell/PageSession.h"
#include "shell/PageStoresOwner.h"
#include "shell/SessionPageStores.h"

#include <QPointer>
#include <QSignalSpy>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fenlark::shell {
namespace {

using records::BackendConnectionState;
using testing::FakeTimers;
using Log = std::vector<QString>;

// A stand-in store that writes what the shell asks of it into a shared log.
class FakeStore : public QObject
{
    Q_OBJECT
public:
    // The parameters hide the members of the same name, so the moves take from the parameters. The
    // log is shared, so a test can still read it after the store has been destroyed.
    FakeStore(QString name, std::shared_ptr<Log> log) : name(std::move(name)), log(std::move(log)) {}
    void start()
    {
        // Like the real stores: a second start opens nothing.
        if (started)
            return;
        started = true;
        log->push_back(QStringLiteral("start ") + name);
    }
    // Unlike start(), this keeps no guard: each call adds a line, even on a store that was not
    // started. The recovery test relies on both.
    void recover() { log->push_back(QStringLiteral("recover ") + name); }

    QString name;
    std::shared_ptr<Log> log;
    bool started = false;
};

// Stores with places in the three orders; the creation order follows the rows, the other two
// are shuffled so the shell must follow the places it is given.
struct StoreRow
{
    const char *name;
    // Place in the warm-up, lowest first. "dashboard" is the fourteenth row but has place 1, so it
    // starts second.
    int warmUp;
    // Place in the recovery. The four rows that do not recover hold 12 to 15, so the twelve that
    // do fill 0 to 11 without a gap.
    int recovery;
    bool recovers; // stores that re-arm nothing take no part in the recovery
};

// kWarmUpOrder and the list in the recovery test are written out by hand from these numbers.
// Change a place here and the matching list must change too.
const std::vector<StoreRow> kStores{
    {"dashboardIntel", 0, 0, true},       {"dashboardSavings", 3, 12, false}, {"transactionsFilter", 4, 13, false},
    {"reviewRecurring", 6, 1, true},      {"recurring", 8, 2, true},          {"analytics", 9, 3, true},
    {"cashFlow", 10, 4, true},            {"savings", 11, 5, true},           {"debt", 12, 6, true},
    {"settings", 13, 14, false},          {"categories", 5, 7, true},         {"investments", 7, 9, true},
    {"plaidConnections", 2, 15, false},   {"dashboard", 1, 8, true},          {"inbox", 14, 10, true},
    {"debtPlan", 15, 11, true},
};

// Turns the rows into descriptors whose stores all write to the given log. Without recovery the
// hook stays empty; otherwise a set made while connected would log "recover" lines at once and
// break the tests that expect an empty log after creation.
PageStoreCatalog catalogOf(std::shared_ptr<Log> log, bool withRecovery = true)
{
    PageStoreCatalog catalog;
    for (std::size_t i = 0; i < kStores.size(); ++i) {
        const StoreRow &row = kStores[i];
        PageStoreDescriptor d;
        d.name = QString::fromLatin1(row.name);
        d.creationOrder = int(i);
        d.warmUpOrder = row.warmUp;
        d.recoveryOrder = row.recovery;
        // The lambda keeps its own copy of the name because d is moved into the catalog below.
        d.create = [name = d.name, log](backend::BackendSession *) { return std::make_unique<FakeStore>(name, log); };
        // The cast is valid because create above makes a FakeStore. A descriptor that creates
        // another type needs its own start and recover functions.
        d.start = [](QObject &store, backend::BackendSession *) { static_cast<FakeStore &>(store).start(); };
        if (withRecovery && row.recovers)
            d.recoverAfterReconnect = [](QObject &store) { static_cast<FakeStore &>(store).recover(); };
        catalog.add(std::move(d));
    }
    return catalog;
}

// Picks the lines with one prefix and strips it, keeping their order: "start debt" with the prefix
// "start " gives "debt", and "recover debt" is left out.
QStringList names(const Log &log, const QString &prefix)
{
    QStringList out;
    for (const QString &line : log)
        if (line.startsWith(prefix))
            out << line.mid(prefix.size());
    return out;
}

// The names of kStores sorted by their warm-up place, so the index here equals that number:
// "settings" has place 13 and stands at index 13.
const QStringList kWarmUpOrder{
    "dashboardIntel", "dashboard", "plaidConnections", "dashboardSavings", "transactionsFilter", "categories",
    "reviewRecurring", "investments", "recurring", "analytics", "cashFlow", "savings", "debt", "settings", "inbox",
    "debtPlan",
};

// The tests hold their stores in local variables, which go before the fixture's members. The
// connection, catalog and timers handed to a set are therefore still there while it is being
// destroyed.
class SessionPageStoresTest : public ::testing::Test
{
protected:
    // Replaces the fixture's connection and catalog, so a set from an earlier call should be gone
    // before the next one. The log is not cleared: a test that makes two sets must do that itself.
    std::unique_ptr<SessionPageStores> make(BackendConnectionState initial, bool withRecovery = false)
    {
        connection = std::make_unique<rx::CurrentValueSubject<BackendConnectionState>>(initial);
        catalog = catalogOf(log, withRecovery);
        return std::make_unique<SessionPageStores>(catalog, nullptr, connection->publisher(), timers);
    }
    // Runs the 150 ms spacing timers one at a time.
    int runSteps(int count)
    {
        int ran = 0;
        // A step that runs may arm the timer of the next one, so each round fires again until no
        // spacing timer is left. A large count such as 100 thus means "to the end", and the result
        // is the number of rounds that fired something.
        while (ran < count && timers.fire(SessionPageStores::kStepSpacing) > 0)
            ++ran;
        return ran;
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::unique_ptr<rx::CurrentValueSubject<BackendConnectionState>> connection;
    PageStoreCatalog catalog;
    FakeTimers timers;
};

TEST_F(SessionPageStoresTest, StartsEveryStoreInItsOrderOneStepPerSpacing)
{
    auto stores = make(BackendConnectionState::connected());
    EXPECT_TRUE(log->empty()) << "creating the stores opens nothing";
    stores->warmUp();
    EXPECT_EQ(names(*log, "start "), QStringList{"dashboardIntel"}) << "the first step runs at once when connected";
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{SessionPageStores::kStepSpacing});
    // One store started without a timer, and three rounds add one each, which makes four.
    runSteps(3);
    EXPECT_EQ(names(*log, "start ").size(), 4);
    runSteps(100);
    EXPECT_EQ(names(*log, "start "), kWarmUpOrder);
    EXPECT_TRUE(stores->isWarm());
}

TEST_F(SessionPageStoresTest, WaitsForTheConnectionBeforeTheFirstStep)
{
    auto stores = make(BackendConnectionState::connecting());
    stores->warmUp();
    // Neither a failure nor a signed-out state ends the wait. The warm-up stays armed through both
    // and begins with the first connected value.
    connection->send(BackendConnectionState::failed("x"));
    connection->send(BackendConnectionState::signedOut());
    EXPECT_TRUE(log->empty());
    connection->send(BackendConnectionState::connected());
    EXPECT_EQ(names(*log, "start "), QStringList{"dashboardIntel"});
}

TEST_F(SessionPageStoresTest, CancellingStopsTheRemainingStepsForGood)
{
    // Cancelled while waiting for the connection: no step ever runs.
    {
        auto stores = make(BackendConnectionState::connecting());
        stores->warmUp();
        stores->cancelWarmUp();
        connection->send(BackendConnectionState::connected());
        // Neither the late connection nor a fresh call may revive a cancelled warm-up.
        stores->warmUp();
        runSteps(100);
        EXPECT_TRUE(log->empty());
    }
    // Cancelled after three steps: the other thirteen never run, not even on a second call.
    log->clear();
    // A new set is needed because the cancellation belongs to the old one, which went with its
    // block.
    auto stores = make(BackendConnectionState::connected());
    stores->warmUp();
    // The first step ran inside warmUp(), so two timer rounds bring the total to three:
    // dashboardIntel, dashboard and plaidConnections.
    runSteps(2);
    stores->cancelWarmUp();
    runSteps(100);
    stores->warmUp();
    EXPECT_EQ(names(*log, "start "), kWarmUpOrder.mid(0, 3));
    EXPECT_FALSE(stores->isWarm());
}

TEST_F(SessionPageStoresTest, ASecondWarmUpReturnsAtOnce)
{
    auto stores = make(BackendConnectionState::connected());
    stores->warmUp();
    stores->warmUp();
    // A second chain would have armed a spacing timer of its own, giving two pending.
    EXPECT_EQ(timers.pending().size(), 1u) << "one chain of steps, not two";
    runSteps(100);
    EXPECT_EQ(names(*log, "start "), kWarmUpOrder);
}

TEST_F(SessionPageStoresTest, AStoreStartedEarlierIsNotStartedAgain)
{
    auto stores = make(BackendConnectionState::connected());
    stores->startStore(catalog.idNamed(u"debt")); // the quick-add menu's debt panel
    stores->warmUp();
    runSteps(100);
    // FakeStore::start returns early on a repeat, so one line is right whether or not the warm-up
    // calls it again.
    EXPECT_EQ(names(*log, "start ").count("debt"), 1);
    // Started by hand it comes first in the log, although its warm-up place is 12.
    EXPECT_EQ(names(*log, "start ").first(), "debt");
}

// Stores are found by the id their feature kept, by name (QML) and, for other features, by type.
TEST_F(SessionPageStoresTest, StoresAreFoundByIdNameAndType)
{
    // Idle is enough here: the stores can be looked up with no connection and no warm-up.
    auto stores = make(BackendConnectionState::idle());
    const PageStoreId debt = catalog.idNamed(u"debt");
    ASSERT_TRUE(debt.isValid());
    EXPECT_EQ(stores->store(debt), stores->storeNamed(QStringLiteral("debt")));
    EXPECT_EQ(static_cast<FakeStore *>(stores->store(debt))->name, "debt");
    EXPECT_FALSE(catalog.idNamed(u"nowhere").isValid());
    EXPECT_EQ(stores->store(PageStoreId()), nullptr);
    EXPECT_EQ(stores->storeNamed(QStringLiteral("nowhere")), nullptr);
    // All sixteen stores have this type, so the creation order decides, and dashboardIntel has
    // creation place 0.
    EXPECT_EQ(stores->find<FakeStore>()->name, "dashboardIntel") << "the first made of that type";
    EXPECT_EQ(stores->find<QTimer>(), nullptr);

    // A second descriptor of a name replaces the first and keeps its id.
    PageStoreDescriptor again;
    // With nothing but a name set, the empty create function checked below proves that the
    // descriptor was replaced and not merged with the old one.
    again.name = QStringLiteral("debt");
    EXPECT_EQ(catalog.add(again), debt);
    EXPECT_EQ(catalog.size(), int(kStores.size()));
    EXPECT_FALSE(catalog.find(debt)->create);
}

TEST_F(SessionPageStoresTest, StoresNotRegisteredAreSkippedWithoutASpacing)
{
    connection = std::make_unique<rx::CurrentValueSubject<BackendConnectionState>>(BackendConnectionState::connected());
    PageStoreCatalog full = catalogOf(log);
    PageStoreCatalog partial;
    // Added against their warm-up order: debt has place 12 and dashboard place 1. The expected log
    // shows that places count and not the order of adding.
    for (const char *name : {"debt", "dashboard"})
        partial.add(*full.find(full.idNamed(QString::fromLatin1(name))));
    SessionPageStores stores(partial, nullptr, connection->publisher(), timers);
    EXPECT_EQ(stores.storeNamed("settings"), nullptr);
    EXPECT_NE(stores.storeNamed("debt"), nullptr);
    stores.warmUp();
    // Dashboard starts without a timer, and two rounds are all that the chain then takes. If the
    // absent places between 1 and 12 each cost a spacing, there would be many more.
    EXPECT_EQ(runSteps(100), 2);
    EXPECT_EQ(names(*log, "start "), (QStringList{"dashboard", "debt"}));
}

TEST_F(SessionPageStoresTest, EachReturnOfTheConnectionReArmsFailedFeedsInOrder)
{
    // The subject hands its current value to a new subscriber, so a set made while connected sees
    // a return at once. No warm-up is called here: recovery does not depend on the stores having
    // been started.
    auto stores = make(BackendConnectionState::connected(), true);
    const QStringList recoveryOrder{"dashboardIntel", "reviewRecurring", "recurring", "analytics",
                                    "cashFlow",       "savings",         "debt",      "categories",
                                    "dashboard",      "investments",     "inbox",     "debtPlan"};
    EXPECT_EQ(names(*log, "recover "), recoveryOrder) << "already connected at creation";
    log->clear();
    connection->send(BackendConnectionState::connected());
    EXPECT_TRUE(log->empty()) << "a repeated connected value is no return";
    // Leaving the connected state is what makes the next connected value count as a return.
    connection->send(BackendConnectionState::connecting());
    connection->send(BackendConnectionState::connected());
    EXPECT_EQ(names(*log, "recover "), recoveryOrder);
}

class PageStoresOwnerTest : public SessionPageStoresTest
{
protected:
    // Services holds plain pointers to the fixture's catalog and timers, so both must outlive the
    // owner. An organization of nullopt stands for a household that is not known yet.
    std::unique_ptr<PageStoresOwner> makeOwner(std::optional<QString> organization)
    {
        connection = std::make_unique<rx::CurrentValueSubject<BackendConnectionState>>(BackendConnectionState::connected());
        catalog = catalogOf(log);
        PageStoresOwner::Services services{&catalog, nullptr, connection->publisher(), &timers};
        return std::make_unique<PageStoresOwner>(services, std::move(organization));
    }
};

TEST_F(PageStoresOwnerTest, TheWarmUpStartsOnePointTwoSecondsAfterASetComesIntoUse)
{
    auto owner = makeOwner(QStringLiteral("org1"));
    // Making the owner is enough to arm the delay; the test makes no warm-up call of its own.
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{PageStoresOwner::kWarmUpDelay});
    EXPECT_TRUE(names(*log, "start ").isEmpty());
    timers.fire(PageStoresOwner::kWarmUpDelay);
    EXPECT_EQ(names(*log, "start "), QStringList{"dashboardIntel"});
}

TEST_F(PageStoresOwnerTest, OnlyAnotherHouseholdReplacesTheStoresAndTheBoard)
{
    auto owner = makeOwner(QStringLiteral("org1"));
    SessionPageStores *first = owner->stores();
    // Puts a line on the first board, so that the empty board after the switch shows that it was
    // replaced.
    owner->statusBoard()->setStatus(navigation::RailStatus{QStringLiteral("3 to review"), navigation::RailStatus::Tone::Warning, std::nullopt, false},
                                    navigation::AuthenticatedSection::Review);
    QSignalSpy changes(owner.get(), &PageStoresOwner::storesChanged);

    // The same household, or none reported, must keep the set: pages are built on these stores,
    // and pointers to them would go stale.
    owner->switchOrganization(QStringLiteral("org1"));
    owner->switchOrganization(std::nullopt);
    EXPECT_EQ(owner->stores(), first);
    EXPECT_EQ(changes.count(), 0);

    owner->switchOrganization(QStringLiteral("org2"));
    EXPECT_NE(owner->stores(), first);
    EXPECT_TRUE(owner->statusBoard()->statuses().isEmpty());
    EXPECT_EQ(owner->organizationId(), QStringLiteral("org2"));
    EXPECT_EQ(changes.count(), 1);

    // The old set's warm-up never runs; the new set warms 1.2 s after the switch.
    timers.fire(PageStoresOwner::kWarmUpDelay);
    runSteps(100);
    // Both sets write to the same log. Had the old set kept its timer, every name would appear
    // twice.
    EXPECT_EQ(names(*log, "start "), kWarmUpOrder);
}

// A view drops its page on the old set with a deferred delete when it hears of the new set, as
// QML's destroy() does; the old set must still be there while that page goes. Run in an event
// loop, as in the app: deferred deletes outside one follow other rules.
TEST_F(PageStoresOwnerTest, TheOldSetOutlivesThePagesBuiltOnIt)
{
    auto owner = makeOwner(QStringLiteral("org1"));
    // A QPointer turns null when its object is destroyed, so these two tell whether the old set is
    // still there without keeping it alive.
    QPointer<SessionPageStores> oldStores = owner->stores();
    QPointer<navigation::RailStatusBoard> oldBoard = owner->statusBoard();
    // Three outcomes: empty if the page never went, false if part of the old set went before it,
    // true if both parts were still there.
    std::optional<bool> setAliveWhenPageWent;
    QObject::connect(owner.get(), &PageStoresOwner::storesChanged, owner.get(), [&] {
        auto *page = new QObject;
        QObject::connect(page, &QObject::destroyed, [&] { setAliveWhenPageWent = oldStores && oldBoard; });
        page->deleteLater();
    });

    QEventLoop loop;
    const auto quitOnceGone = [&] {
        if (!oldStores && !oldBoard)
            loop.quit();
    };
    // Queued, so the check runs from the loop once the object has gone. The call for the object
    // that goes last finds both pointers null and quits; the earlier one does nothing.
    QObject::connect(oldStores.data(), &QObject::destroyed, &loop, quitOnceGone, Qt::QueuedConnection);
    QObject::connect(oldBoard.data(), &QObject::destroyed, &loop, quitOnceGone, Qt::QueuedConnection);
    // Started from inside the running loop, so that the deferred deletes of the page and of the
    // old set are handled by that same loop.
    QTimer::singleShot(0, owner.get(), [&] { owner->switchOrganization(QStringLiteral("org2")); });
    loop.exec();
    EXPECT_EQ(setAliveWhenPageWent, std::optional<bool>(true));
}

TEST_F(PageStoresOwnerTest, AnOwnerWithoutAHouseholdTakesTheFirstReportedOne)
{
    auto owner = makeOwner(std::nullopt);
    SessionPageStores *first = owner->stores();
    // Going from no household to a known one counts as a change, unlike the reverse, which keeps
    // the set.
    owner->switchOrganization(QStringLiteral("org1"));
    EXPECT_NE(owner->stores(), first);
}

// A store whose sidebar line follows one number.
class CountingStore : public QObject
{
    Q_OBJECT
public:
    // Emits even when the value stays the same. The test uses this to make the rule run again with
    // an equal result.
    void setCount(int value)
    {
        count = value;
        Q_EMIT countChanged();
    }
    int count = 0;
Q_SIGNALS:
    void countChanged();
};

TEST_F(PageStoresOwnerTest, StatusLinesFollowTheirStoreAndStartEmptyForANewHousehold)
{
    using navigation::AuthenticatedSection;
    connection = std::make_unique<rx::CurrentValueSubject<BackendConnectionState>>(BackendConnectionState::connected());
    PageStoreDescriptor d;
    d.name = QStringLiteral("reviewRecurring");
    d.create = [](backend::BackendSession *) { return std::make_unique<CountingStore>(); };
    d.statusSection = AuthenticatedSection::Review;
    // Reads the line afresh from the store; nullopt removes it from the board. The descriptor
    // names no signal, yet the line has to follow countChanged.
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        const int n = static_cast<CountingStore &>(store).count;
        if (n == 0)
            return std::nullopt;
        return navigation::RailStatus{QString::number(n) + " to review", navigation::RailStatus::Tone::Warning,
                                      std::nullopt, false};
    };
    const PageStoreId id = catalog.add(d);
    PageStoresOwner owner({&catalog, nullptr, connection->publisher(), &timers}, QStringLiteral("org1"));
    // Looks the store up on every call, since switching the household replaces it and a kept
    // pointer would refer to the old one.
    const auto store = [&] { return static_cast<CountingStore *>(owner.stores()->store(id)); };
    QSignalSpy changes(owner.statusBoard(), &navigation::RailStatusBoard::statusesChanged);

    EXPECT_FALSE(owner.statusBoard()->status(AuthenticatedSection::Review).has_value());
    store()->setCount(3);
    EXPECT_EQ(owner.statusBoard()->status(AuthenticatedSection::Review)->text, "3 to review");
    store()->setCount(3);
    EXPECT_EQ(changes.count(), 1) << "the same line again redraws nothing";
    store()->setCount(0);
    EXPECT_FALSE(owner.statusBoard()->status(AuthenticatedSection::Review).has_value());

    // Leaves a line showing at the moment of the switch, so that an empty board afterwards means
    // something.
    store()->setCount(5);
    owner.switchOrganization(QStringLiteral("org2"));
    EXPECT_TRUE(owner.statusBoard()->statuses().isEmpty()) << "a new household starts without lines";
    // The new set has its own CountingStore, which began at 0, and its changes must reach the new
    // board.
    store()->setCount(1);
    EXPECT_EQ(owner.statusBoard()->status(AuthenticatedSection::Review)->text, "1 to review");
}

// A feature's rule of the facade's data alone: its line follows the data, and the same rule
// writes the line of the next household.
TEST_F(PageStoresOwnerTest, FacadeStatusRulesFollowTheFacadesData)
{
    using navigation::AuthenticatedSection;
    backend::testing::FacadeHarness h;
    h.signInAndArm();
    // The owner gets a pointer to this list. Declared before the owner, the list is destroyed
    // after it.
    const std::vector<FacadeStatusRule> rules{
        {AuthenticatedSection::Accounts, [](const backend::BackendSession &facade) -> std::optional<navigation::RailStatus> {
             if (facade.accounts().empty())
                 return std::nullopt;
             return navigation::RailStatus{QString::number(facade.accounts().size()) + " accounts",
                                           navigation::RailStatus::Tone::Muted, std::nullopt, false};
         }}};
    connection = std::make_unique<rx::CurrentValueSubject<BackendConnectionState>>(BackendConnectionState::connected());
    // The catalog is still empty in this test, so no store can have written the line: it comes
    // from the rule alone.
    PageStoresOwner owner({&catalog, h.facade.get(), connection->publisher(), &timers, &rules}, QStringLiteral("org1"));
    EXPECT_FALSE(owner.statusBoard()->status(AuthenticatedSection::Accounts).has_value());

    const auto account = [](const char *id) {
        records::BudgetAccount a;
        a.id = id;
        a.name = id;
        return a;
    };
    h.send("accounts:getAccounts", std::vector{account("acc_1"), account("acc_2")});
    ASSERT_TRUE(owner.statusBoard()->status(AuthenticatedSection::Accounts).has_value());
    EXPECT_EQ(owner.statusBoard()->status(AuthenticatedSection::Accounts)->text, "2 accounts");
    // Nothing is sent after the switch. The new board must get its line from the two accounts that
    // the facade already holds.
    owner.switchOrganization(QStringLiteral("org2"));
    ASSERT_TRUE(owner.statusBoard()->status(AuthenticatedSection::Accounts).has_value());
    EXPECT_EQ(owner.statusBoard()->status(AuthenticatedSection::Accounts)->text, "2 accounts");
}

// Pages read the session through the stores: the facade's calls, connection and lists while it
// lives, with a signal for each change, and nothing at all once it has gone.
TEST(PageSessionTest, FollowsTheFacadeAndKnowsNothingAfterIt)
{
    backend::testing::FacadeHarness h;
    PageStoreCatalog catalog;
    // This subject stays at connecting throughout. The session's own connected state is compared
    // with the facade's instead.
    rx::CurrentValueSubject<BackendConnectionState> connection(BackendConnectionState::connecting());
    SessionPageStores stores(catalog, h.facade.get(), connection.publisher(), *h.timers);
    PageSession *session = stores.session();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->calls(), backend::callsOf(h.facade.get()));
    EXPECT_FALSE(session->isConnected());

    QSignalSpy connectionChanged(session, &PageSession::connectionChanged);
    QSignalSpy categoriesChanged(session, &PageSession::categoriesChanged);
    h.signInAndArm();
    // At least one, as signing in may pass through several states, each with its signal.
    EXPECT_GE(connectionChanged.count(), 1);
    EXPECT_EQ(session->isConnected(), h.facade->isConnected());
    records::BudgetCategory groceries;
    groceries.id = "cat_1";
    groceries.name = "Groceries";
    groceries.type = "Expense";
    groceries.isActive = true;
    h.send("categories:getCategories", std::vector{groceries});
    EXPECT_GE(categoriesChanged.count(), 1);
    ASSERT_EQ(session->categories().size(), 1u);
    EXPECT_EQ(session->categories().front().name, "Groceries");

    // The facade goes first while the stores and the session live on. From here the session must
    // answer with null, false or empty lists instead of reaching for the old object.
    h.facade.reset();
    EXPECT_EQ(session->calls(), nullptr);
    EXPECT_FALSE(session->isConnected());
    EXPECT_FALSE(session->isBootstrapping());
    EXPECT_TRUE(session->categories().empty());
    EXPECT_TRUE(session->accounts().empty());
}

} // namespace
} // namespace fenlark::shell

#include "SessionPageStoresTest.moc"
