// The phone wallet on a platform that is no wallet source: the connections kept per user and
// household, and every sync attempt ending failed with its reason.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "backend/records/RecordCodec.h"
#include "features/bankconnections/rules/AppleWalletError.h"
#include "features/bankconnections/store/AppleWalletStore.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using Phase = AppleWalletStore::Phase;

// Used both to find the live subscription and to count requests, so the two always look at the
// same query.
const char *kWalletQuery = "financeKit:getConnections";
// One active connection with one account. It has no deviceId, which is allowed to be missing.
const std::string kDemo = R"({"live":false,"connections":[{"connectionId":"c1","userId":"user_1","isMine":true,"status":"active",)"
                          R"("generation":1,"connectedAt":1700000000000,"accounts":[{"accountId":"a1","name":"Apple Card",)"
                          R"("type":"credit","financeKitAccountId":"fk1","isSyncing":false}]}]})";

// Counts what the client has recorded so far, including subscriptions that have since ended. A
// rebind therefore shows as 1 becoming 2, and signing out leaves the 2 in place.
std::size_t queries(const FacadeHarness &h)
{
    std::size_t n = 0;
    for (const auto &r : h.client->requests())
        n += r.name == kWalletQuery ? 1 : 0;
    return n;
}

TEST(AppleWalletStore, BindsPerUserHouseholdAndBackend)
{
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    AppleWalletStore store({[] { return QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC); }});
    auto *calls = backend::callsOf(h.facade.get());
    store.bind(calls, "user_1", "org_1");
    // Each bind and each answer is followed by a drain, so that queued work has run before the
    // checks look at the store.
    h.drain();
    // The scope joins user and household with a dot, and "personal" stands in when there is no
    // household.
    EXPECT_EQ(store.scope(), std::optional<std::string>("user_1.org_1"));
    h.live(kWalletQuery)->send(kDemo);
    h.drain();
    // Stops the test here if nothing loaded, because the next line takes the front of the list.
    ASSERT_TRUE(store.hasLoaded());
    EXPECT_EQ(store.connections().front().accounts.front().name, "Apple Card");

    store.bind(calls, "user_1", "org_1");
    h.drain();
    EXPECT_EQ(queries(h), 1u) << "the same scope and backend change nothing";
    EXPECT_TRUE(store.hasLoaded());

    // A list that does not decode leaves the last one.
    h.live(kWalletQuery)->send(R"({"connections":[]})");
    h.drain();
    EXPECT_EQ(store.connections().size(), 1u);

    // Put the import on screen first, so that the reset by the next bind can be seen.
    store.importTracker()->setPresented(true);
    // Dropping the household is a new scope: the old list and its loaded flag go at once, before
    // any answer arrives, and a second subscription opens.
    store.bind(calls, "user_1", std::nullopt);
    h.drain();
    EXPECT_EQ(store.scope(), std::optional<std::string>("user_1.personal"));
    EXPECT_FALSE(store.hasLoaded());
    EXPECT_TRUE(store.connections().empty());
    EXPECT_FALSE(store.importTracker()->isPresented()) << "a rebind resets the import";
    EXPECT_EQ(queries(h), 2u);

    // Without a user there is no scope, even though a household is still given.
    store.bind(calls, std::nullopt, "org_1");
    h.drain();
    EXPECT_FALSE(store.scope());
    EXPECT_EQ(queries(h), 2u) << "signed out: nothing subscribed";
}

TEST(AppleWalletStore, EverySyncEndsFailedWithItsReason)
{
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    const auto started = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    // The clock always returns the same moment, so the recorded start time can be compared
    // exactly.
    AppleWalletStore store({[started] { return started; }});
    std::vector<Phase> phases;
    QObject::connect(&store, &AppleWalletStore::phaseChanged, [&] { phases.push_back(store.phase()); });

    // Not bound yet: the attempt fails before it counts as started, so no start time is kept.
    store.syncNow();
    EXPECT_EQ(store.phase(), Phase::Failed);
    EXPECT_EQ(store.failureText(), QStringLiteral("Apple Wallet isn't ready yet. Please try again in a moment."));
    EXPECT_FALSE(store.lastSyncStartedAt());

    store.bind(backend::callsOf(h.facade.get()), "user_1", "org_1");
    // Forget the phases seen so far, so that the list below holds just those of the next attempt.
    phases.clear();
    store.syncNow();
    // Both changes have been signalled by the time syncNow returns; no drain is needed in between.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Syncing, Phase::Failed}));
    EXPECT_EQ(store.failureText(), QStringLiteral("Apple Wallet isn't available on this device."));
    // The start time is kept although the attempt failed.
    EXPECT_EQ(store.lastSyncStartedAt(), started);
    EXPECT_FALSE(store.isBusy());
    EXPECT_FALSE(store.needsTakeOverConfirmation());

    // A server error shows its own text unchanged, while the other kinds listed have a fixed
    // sentence.
    const struct
    {
        AppleWalletError error;
        // Read as UTF-8 below because the last sentence contains a character outside ASCII.
        const char *text;
    } errors[] = {
        {{AppleWalletError::Kind::Server, QStringLiteral("Exactly this.")}, "Exactly this."},
        {{AppleWalletError::Kind::OtherDevice, {}}, "Apple Wallet is already shared from another iPhone."},
        {{AppleWalletError::Kind::StaleDevice, {}}, "Another iPhone is now sharing this Apple Wallet."},
        {{AppleWalletError::Kind::NotLive, {}}, "Apple Wallet sharing isn't available yet."},
        {{AppleWalletError::Kind::NotAuthorized, {}}, "Fenlark doesn't have access to Apple Wallet. Allow it in Settings \u203A Apps \u203A Wallet."},
    };
    for (const auto &e : errors)
        EXPECT_EQ(e.error.description(), QString::fromUtf8(e.text));

    auto *tracker = store.importTracker();
    EXPECT_EQ(tracker->totalTransactionCount(), 0);
    // The total adds finished and unfinished accounts alike: 12 + 30 = 42.
    tracker->setAccounts({{"a", "Apple Card", 12, false}, {"b", "Apple Cash", 30, true}});
    EXPECT_EQ(tracker->totalTransactionCount(), 42);
}

TEST(AppleWalletStore, OptionalKeysMayBeMissingRequiredOnesMayNot)
{
    // A deviceId of null is accepted. Without "live" the answer fails, and a single connection
    // without "accounts" is enough to fail the whole answer.
    const struct
    {
        const char *json;
        bool decodes;
    } cases[] = {
        {R"({"live":false,"connections":[]})", true},
        {R"({"live":true,"connections":[{"connectionId":"c","userId":"u","isMine":false,"status":"s","generation":2,"deviceId":null,)"
         R"("connectedAt":1,"accounts":[{"accountId":"a","name":"n","type":"t","financeKitAccountId":"f","isSyncing":true}]}]})", true},
        {R"({"connections":[]})", false},
        {R"({"live":false,"connections":[{"connectionId":"c","userId":"u","isMine":false,"status":"s","generation":2,"connectedAt":1}]})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(records::decode<AppleWalletConnectionsResponse>(c.json).has_value(), c.decodes) << c.json;
}

} // namespace
} // namespace fenlark::bankconnections
