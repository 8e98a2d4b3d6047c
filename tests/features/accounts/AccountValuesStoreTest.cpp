// The recorded values store over the facade on a fake client: binding, the retry schedule on
// fake timers, the amounts sent, and writes that must fail rather than look saved.
#include "../../backend/facade/FacadeHarness.h"

#include "features/accounts/store/AccountValuesStore.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::accounts {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using records::AccountValueEntry;

// Drives the values store with raw JSON answers and refusals from a fake client, then reads its
// state, its callbacks and the number of queries and calls the client received. A test binds the
// store first, because a list can only be sent or failed on a live subscription. Retries wait on
// fake timers and run when a test fires them. Writes report through a callback whose argument is
// empty on success and holds the error on failure.
const char *kList = "accountValues:listAccountValues";
// Newest first, as the store is expected to keep it: v2 at 120, then v1 at 100.
const std::string kTwo = R"([{"_id":"v2","date":"2025-03-01","value":120,"source":"manual"},)"
                         R"({"_id":"v1","date":"2025-02-01","value":100,"source":"manual"}])";
// Just the older entry, so an answer with it can be told from kTwo by its size.
const std::string kOne = R"([{"_id":"v1","date":"2025-02-01","value":100,"source":"manual"}])";

// Connects the facade but leaves binding to the test, since when, to what and how often the store
// is bound is what these tests vary.
struct Harness
{
    Harness() { h.facade->setConnectionState(records::BackendConnectionState::connected()); }

    backend::BackendCalls *facade() { return backend::callsOf(h.facade.get()); }
    void send(const std::string &json, const std::string &account = "acc_home")
    {
        // Looks up the subscription by account, so an answer meant for one account can't reach
        // another's. A failed ASSERT returns from this helper only, and the test itself carries
        // on.
        auto request = h.live(kList, account);
        ASSERT_TRUE(request) << account;
        request->send(json);
        h.deliver();
    }
    void failList(const std::string &account = "acc_home")
    {
        auto request = h.live(kList, account);
        ASSERT_TRUE(request);
        request->fail(ClientError::serverError("offline"));
        h.deliver();
    }

    FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    // Built from the timers, so it has to be declared after them. It is also destroyed before them
    // and the facade.
    AccountValuesStore store{{timers}};
};

// Reduces a list to its ids, so one comparison checks both content and order.
std::vector<std::string> ids(const std::vector<AccountValueEntry> &values)
{
    std::vector<std::string> out;
    for (const auto &v : values)
        out.push_back(v.id);
    return out;
}

TEST(AccountValuesStore, BindingKeepsOrEmptiesTheListByAccount)
{
    Harness d;
    d.store.bind(d.facade(), "acc_home");
    d.send(kTwo);
    ASSERT_EQ(ids(d.store.values()), (std::vector<std::string>{"v2", "v1"}));
    EXPECT_EQ(d.store.latestEntry()->id, "v2");
    // The baseline for the two checks below: binding again while subscribed must leave it alone,
    // and stopping then binding must add exactly one.
    const auto queries = d.h.client->count();

    d.store.bind(d.facade(), "acc_home");
    EXPECT_EQ(d.h.client->count(), queries) << "the same account while subscribed is a no-op";

    d.store.stop();
    d.store.bind(d.facade(), "acc_home");
    EXPECT_EQ(d.h.client->count(), queries + 1) << "after a stop the same account resubscribes";
    EXPECT_EQ(d.store.values().size(), 2u) << "and keeps the old values on screen";

    d.failList();
    EXPECT_EQ(d.store.loadError().toStdString(), AccountValuesStore::kLoadErrorText);
    // A different account drops the old values and the loaded flag at once, so one account's
    // values can't appear under another. Only the error text waits for the answer.
    d.store.bind(d.facade(), "acc_car");
    EXPECT_TRUE(d.store.values().empty());
    EXPECT_FALSE(d.store.hasLoaded());
    EXPECT_FALSE(d.store.loadError().isEmpty()) << "the error stays until the new account answers";
    d.send(kOne, "acc_car");
    EXPECT_TRUE(d.store.loadError().isEmpty());
    EXPECT_TRUE(d.store.hasLoaded());
}

TEST(AccountValuesStore, FailuresRetryOnAGrowingScheduleAndKeepTheValues)
{
    Harness d;
    d.store.bind(d.facade(), "acc_home");
    d.send(kTwo);
    std::vector<long long> waits;
    // Each round fails the live query, finds exactly one timer waiting and fires it. Firing
    // subscribes again, which gives the next round a query to fail.
    for (int i = 0; i < 7; ++i) {
        d.failList();
        ASSERT_EQ(d.timers.pending().size(), 1u);
        waits.push_back(d.timers.pendingSeconds().front());
        d.timers.fireNext();
    }
    // The wait doubles from 2 seconds and stops at 60, so the sixth is 60 and not 64.
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    EXPECT_EQ(d.store.values().size(), 2u);
    EXPECT_TRUE(d.store.hasLoaded());

    // A good answer sets the count back to 0, so the next failure waits 2 seconds again and not
    // 60.
    d.send(kOne);
    EXPECT_EQ(d.store.retryAttempts(), 0);
    EXPECT_TRUE(d.store.loadError().isEmpty());
    d.failList();
    EXPECT_EQ(d.timers.pendingSeconds(), std::vector<long long>{2});
}

TEST(AccountValuesStore, ARetryOvertakenByAStopOrABindDoesNothing)
{
    for (const bool rebind : {false, true}) {
        SCOPED_TRACE(rebind ? "bind" : "stop");
        Harness d;
        d.store.bind(d.facade(), "acc_home");
        d.failList();
        if (rebind) {
            // The failure ended the subscription, so binding the same account is no longer a no-op
            // here and queries straight away.
            d.store.bind(d.facade(), "acc_home");
            EXPECT_EQ(d.store.retryAttempts(), 0) << "binding after a failure subscribes at once";
        } else {
            d.store.stop();
        }
        // Taken after the rebind's own query, so only the overtaken retry could raise it when the
        // timers fire.
        const auto queries = d.h.client->count();
        d.timers.fireAll();
        EXPECT_EQ(d.h.client->count(), queries);
    }
}

TEST(AccountValuesStore, RecordingSendsWholeCents)
{
    // Halves round away from zero: 0.125 goes out as 0.13 and -0.125 as -0.13. 0.125 is exact in
    // binary, so it is a true tie. -0.004 must come out as "0", without a minus sign, and whole
    // amounts carry no decimals.
    const std::pair<double, const char *> cases[] = {{0.125, "0.13"}, {-0.125, "-0.13"}, {-0.004, "0"}, {1500, "1500"}};
    for (const auto &[amount, sent] : cases) {
        Harness d;
        d.store.bind(d.facade(), "acc_home");
        // The outer optional tells whether the callback ran at all, the inner one whether it
        // brought an error. A single optional would make "not answered" look like "saved".
        std::optional<std::optional<AccountValuesError>> outcome;
        d.store.recordValue("2025-03-10", amount, [&](const auto &failure) { outcome = failure; });
        const auto call = d.h.call("accountValues:recordAccountValue");
        ASSERT_TRUE(call);
        // The comma ends the number, so an expected "0" can't match the start of a value such as
        // 0.13.
        EXPECT_NE(call->args.find(std::string(R"("value":)") + sent + ","), std::string::npos) << call->args;
        EXPECT_NE(call->args.find(R"("date":"2025-03-10")"), std::string::npos) << call->args;
        call->answer("null");
        d.h.deliver();
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(*outcome);
    }
}

TEST(AccountValuesStore, WritesWithoutABackendOrAccountFailAndSendNothing)
{
    enum class Missing { Backend, Account, BackendGone };
    // Three ways to have nowhere to write: bound to a null backend, not bound at all, and bound to
    // a facade destroyed since.
    for (const auto missing : {Missing::Backend, Missing::Account, Missing::BackendGone}) {
        Harness d;
        // An optional, so this facade can be destroyed while the store bound to it lives on.
        std::optional<FacadeHarness> other;
        if (missing == Missing::Backend)
            d.store.bind(nullptr, "acc_home");
        if (missing == Missing::BackendGone) {
            other.emplace();
            d.store.bind(backend::callsOf(other->facade.get()), "acc_home");
            other.reset();
        }
        std::vector<std::optional<AccountValuesError>> outcomes;
        d.store.recordValue("2025-03-10", 10, [&](const auto &failure) { outcomes.push_back(failure); });
        d.store.deleteValue("v1", [&](const auto &failure) { outcomes.push_back(failure); });
        // Checked without delivering anything, so both callbacks must have run during the calls,
        // once each.
        ASSERT_EQ(outcomes.size(), 2u);
        for (const auto &o : outcomes) {
            ASSERT_TRUE(o) << "a write that was never sent must not look saved";
            EXPECT_EQ(o->kind, AccountValuesError::Kind::NotConfigured);
        }
        EXPECT_EQ(d.h.calls("accountValues:recordAccountValue") + d.h.calls("accountValues:deleteAccountValue"), 0u);
    }
}

// The writes go through the household's gate: a viewer's fail at once with its refusal, send
// nothing and leave no deletion running.
TEST(AccountValuesStore, AViewersWritesAreRefusedUnsent)
{
    // Built by hand, because the shared harness makes its store without a household gate.
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    fenlark::testing::FakeTimers timers;
    // Declared before the store, which is given its address.
    fenlark::testing::FakeHouseholdAccess access(true);
    AccountValuesStore store{{timers, household::HouseholdWrites(&access)}};
    store.bind(backend::callsOf(h.facade.get()), "acc_home");
    std::vector<std::optional<AccountValuesError>> outcomes;
    store.recordValue("2025-03-10", 10, [&](const auto &failure) { outcomes.push_back(failure); });
    store.deleteValue("v1", [&](const auto &failure) { outcomes.push_back(failure); });
    h.deliver();
    ASSERT_EQ(outcomes.size(), 2u);
    for (const auto &o : outcomes) {
        ASSERT_TRUE(o) << "a refused write must not look saved";
        // The refusal is reported as a backend error although nothing reached the backend, so
        // callers handle both alike.
        EXPECT_EQ(o->kind, AccountValuesError::Kind::Backend);
        EXPECT_EQ(o->backendError, household::HouseholdAccess::refusal());
    }
    EXPECT_EQ(h.calls("accountValues:recordAccountValue") + h.calls("accountValues:deleteAccountValue"), 0u);
    EXPECT_FALSE(store.isDeleting());
}

TEST(AccountValuesStore, OneDeletionAtATime)
{
    Harness d;
    d.store.bind(d.facade(), "acc_home");
    d.send(kTwo);
    // Counts the changes: one when v2's deletion starts and one when it is answered. The rejected
    // v1 must add none, which is why 2 is expected at the end.
    QSignalSpy deleting(&d.store, &AccountValuesStore::isDeletingChanged);
    std::vector<std::optional<AccountValuesError>> first, second;
    d.store.deleteValue("v2", [&](const auto &f) { first.push_back(f); });
    d.store.deleteValue("v1", [&](const auto &f) { second.push_back(f); });
    // The second request is rejected within the call, before the first has been answered.
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(second.front());
    EXPECT_EQ(second.front()->kind, AccountValuesError::Kind::DeletionInProgress);
    EXPECT_EQ(d.h.calls("accountValues:deleteAccountValue"), 1u) << "both values of a manual asset could go";
    EXPECT_EQ(d.store.deletingId(), std::optional<std::string>("v2"));

    // Even a NOT_FOUND answer counts as a failure for the caller, but it still ends the deletion
    // and frees the store for the next.
    d.h.call("accountValues:deleteAccountValue")->fail(ClientError::functionError("refused", R"({"code":"NOT_FOUND","message":"Gone."})"));
    d.h.deliver();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first.front());
    EXPECT_EQ(first.front()->kind, AccountValuesError::Kind::Backend);
    EXPECT_FALSE(d.store.isDeleting());
    EXPECT_EQ(deleting.count(), 2);

    d.store.deleteValue("v1", [&](const auto &f) { second.push_back(f); });
    EXPECT_EQ(d.h.calls("accountValues:deleteAccountValue"), 2u) << "the next deletion runs once the first has answered";
}

} // namespace
} // namespace fenlark::accounts
