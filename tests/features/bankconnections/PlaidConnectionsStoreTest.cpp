/*
 * Exercises the store of bank connections against a fake backend, from both of its sides. The
 * first tests follow the list: bind reads the cached snapshot, opens one live query, and each list
 * that decodes replaces what is shown and is written back as the next snapshot. The fixture tests
 * follow the calls, which are publishers that look up the facade and the member's role only when
 * subscribed. Those tests use setBackend in place of bind, so no list query mixes with the
 * requests they inspect. Work is queued throughout, so results are read after a pump.
 */
#include "../../backend/facade/FacadeHarness.h"

#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "backend/records/RecordCodec.h"

#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using backend::testing::Recorder;
using realtime::ClientError;

const char *kList = "plaid:getConnections";

// The pieces are joined without escaping, so ids and statuses must be free of quotes.
// std::to_string writes a double with six decimals, so 20 becomes 20.000000, still a valid JSON
// number.
std::string item(const std::string &id, const std::string &status, double createdAt)
{
    return R"({"itemId":")" + id + R"(","status":")" + status + R"(","connectedByUserId":"user_1","createdAt":)"
         + std::to_string(createdAt) + "}";
}

struct Harness
{
    Harness() { h.facade->setConnectionState(records::BackendConnectionState::connected()); }

    // Settling and draining can each leave work for the other, so one pass may stop halfway
    // through a chain such as a cache read followed by a delivery. Several rounds carry it to the
    // end.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            h.settle();
            h.drain();
        }
    }
    // Counts requests ever made, not those still live, so a subscription that was closed and
    // opened again would show up as 2.
    std::size_t listQueries() const
    {
        std::size_t n = 0;
        for (const auto &r : h.client->requests())
            n += r.kind == "query" && r.name == kList ? 1 : 0;
        return n;
    }
    // ASSERT_TRUE returns from this helper only, and that is why it is void: without a live query
    // the test is marked failed but carries on in the caller.
    void sendList(const std::string &json)
    {
        auto request = h.live(kList);
        ASSERT_TRUE(request);
        request->send(json);
        pump();
    }

    FacadeHarness h;
};

std::vector<std::string> ids(const std::vector<BankConnection> &connections)
{
    std::vector<std::string> out;
    for (const auto &c : connections)
        out.push_back(c.itemId);
    return out;
}

TEST(PlaidConnectionsStore, ShowsTheSnapshotFirstThenEachLiveList)
{
    Harness d;
    BankConnection cached;
    cached.itemId = "item_old";
    cached.status = "active";
    cached.connectedByUserId = "user_1";
    cached.createdAt = 10;
    cached.lastSyncedAt = 1700000000000.0;
    // The snapshot is written and settled before the store exists, so that bind finds it already
    // in the cache.
    d.h.cache().write(std::vector<BankConnection>{cached}, PlaidConnectionsStore::snapshotKey);
    d.h.settle();

    PlaidConnectionsStore store;
    // The spy is attached before bind, so it sees the change caused by the snapshot too. The count
    // of 1 further down covers both the snapshot and the live list.
    QSignalSpy loaded(&store, &PlaidConnectionsStore::hasLoadedChanged);
    EXPECT_FALSE(store.hasLoaded());
    store.bind(d.h.facade.get());
    d.pump();
    ASSERT_TRUE(store.hasLoaded()) << "the snapshot counts as loaded before the backend answers";
    EXPECT_EQ(store.connections(), std::vector<BankConnection>{cached});
    // A snapshot does not replace the query: the live list is still asked for, once.
    EXPECT_EQ(d.listQueries(), 1u);

    d.sendList("[" + item("item_a", "active", 20) + "," + item("item_b", "login_required", 30) + "]");
    EXPECT_EQ(ids(store.connections()), (std::vector<std::string>{"item_a", "item_b"}));
    EXPECT_EQ(loaded.count(), 1) << "hasLoaded is set once and never back";
    // Read straight from the cache and not through the store, to prove that the live list was
    // written under the key the next start will read.
    const auto written = d.h.cache().cachedValue<std::vector<BankConnection>>(PlaidConnectionsStore::snapshotKey);
    ASSERT_TRUE(written);
    EXPECT_EQ(ids(*written), (std::vector<std::string>{"item_a", "item_b"})) << "each live list is the next snapshot";

    // A list that does not decode, then a failed query: the last list stays, nothing retries.
    d.sendList(R"([{"itemId":"item_c","status":"active","connectedByUserId":"user_1"}])");
    EXPECT_EQ(ids(store.connections()), (std::vector<std::string>{"item_a", "item_b"}));
    if (auto request = d.h.live(kList))
        request->fail(ClientError::serverError("gone"));
    d.pump();
    EXPECT_EQ(store.connections().size(), 2u);
    EXPECT_TRUE(store.hasLoaded());
    // The failed query does not unbind the store: binding to the same facade again is still a
    // no-op, and the count stays at 1.
    store.bind(d.h.facade.get());
    d.pump();
    EXPECT_EQ(d.listQueries(), 1u) << "still bound: no second subscription";
}

TEST(PlaidConnectionsStore, BindsOnceAndAgainOnlyAfterItsFacadeWentAway)
{
    PlaidConnectionsStore store;
    // Held by pointer so that the facade can be destroyed while the store lives on.
    auto first = std::make_unique<Harness>();
    store.bind(first->h.facade.get());
    store.bind(first->h.facade.get());
    first->pump();
    EXPECT_EQ(first->listQueries(), 1u);

    // The first facade has to be gone before the second bind; the store takes a new one only when
    // its old one no longer exists.
    first.reset();
    Harness second;
    store.bind(second.h.facade.get());
    second.pump();
    EXPECT_EQ(second.listQueries(), 1u);
    // Its calls go to the new facade.
    const auto sync = store.requestSync("item_1").subscribe([](const SyncRequestResult &) {}, [](const auto &) {});
    second.pump();
    EXPECT_TRUE(second.h.call("plaid:requestSync"));

    // A store handed its facade directly can call but never loads the list.
    PlaidConnectionsStore direct;
    // After setBackend, bind has no effect, even with the same facade. The one query counted below
    // was made by the other store, so the count must not grow.
    direct.setBackend(second.h.facade.get());
    direct.bind(second.h.facade.get());
    second.pump();
    EXPECT_EQ(second.listQueries(), 1u);
    EXPECT_FALSE(direct.hasLoaded());
}

TEST(PlaidConnectionsStore, ActiveConnectionsDropOnlyTheExactDisconnectedAndPutTheNewestFirst)
{
    Harness d;
    PlaidConnectionsStore store;
    EXPECT_TRUE(store.activeConnections().empty());
    store.bind(d.h.facade.get());
    d.pump();
    // Only the exact text disconnected is dropped, so Disconnected and the one with a leading
    // space both stay. Without the filter, gone would come first with 900. The rest sort by
    // createdAt downwards: 500, 500, 300, 200, 100. The two ties keep the order of the list, which
    // calls for a stable sort.
    d.sendList("[" + item("old", "active", 100) + "," + item("gone", "disconnected", 900) + "," + item("caps", "Disconnected", 300)
               + "," + item("spaced", " disconnected", 200) + "," + item("tieA", "error", 500) + ","
               + item("tieB", "login_required", 500) + "]");
    EXPECT_EQ(ids(store.activeConnections()), (std::vector<std::string>{"tieA", "tieB", "caps", "spaced", "old"}));
}

TEST(PlaidConnectionsStore, OptionalFieldsAreLeftOutAndNullReadsAsAbsent)
{
    // A null lastSyncedAt reads as absent, and encoding then leaves the key out instead of writing
    // null. The createdAt of 5 comes back as 5, with no decimals added.
    const auto decoded = records::decode<std::vector<BankConnection>>(
        R"([{"itemId":"i","status":"active","connectedByUserId":"u","createdAt":5,"lastSyncedAt":null,"canReconnect":true}])");
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->front().lastSyncedAt);
    EXPECT_EQ(decoded->front().canReconnect, true);
    EXPECT_EQ(records::encode(decoded->front()).value(),
              R"({"itemId":"i","status":"active","connectedByUserId":"u","createdAt":5,"canReconnect":true})");
    // In turn: no user id, no createdAt, and createdAt as text. A number in quotes is not
    // converted, and one bad entry refuses the list.
    for (const char *missing : {R"([{"itemId":"i","status":"active","createdAt":5}])",
                                R"([{"itemId":"i","status":"active","connectedByUserId":"u"}])",
                                R"([{"itemId":"i","status":"active","connectedByUserId":"u","createdAt":"5"}])"})
        EXPECT_FALSE(records::decode<std::vector<BankConnection>>(missing)) << missing;
}

class PlaidCallsTest : public ::testing::Test
{
protected:
    // The backend is set directly, so the store makes calls without loading the list. The checks
    // for an empty request log depend on this.
    void SetUp() override { store.setBackend(d.h.facade.get()); }

    // Subscribing is what sends the call; making the publisher sends nothing. The subscription is
    // kept in the fixture so that it outlasts this function, and a test can answer the request
    // later and then read the recorder.
    template<class T>
    std::unique_ptr<Recorder<T, PlaidCallError>> run(const rx::Publisher<T, PlaidCallError> &call)
    {
        auto recorder = std::make_unique<Recorder<T, PlaidCallError>>();
        cancellables.push_back(recorder->subscribe(call));
        d.pump();
        return recorder;
    }

    Harness d;
    PlaidConnectionsStore store;
    // Declared last, so the subscriptions are released before the store and the harness they reach
    // into.
    std::vector<rx::Cancellable> cancellables;
};

TEST_F(PlaidCallsTest, EachCallSendsItsArgumentMap)
{
    run(store.createLinkToken());
    EXPECT_EQ(d.h.call("plaid:createLinkToken")->args, R"({"platform":"web"})");
    auto token = run(store.createUpdateLinkToken("item_1"));
    EXPECT_EQ(d.h.call("plaid:createLinkToken")->args, R"({"itemId":"item_1","platform":"web"})");
    // Two token calls are open by now, and the answer goes to the newer one, whose values are
    // checked next.
    d.h.call("plaid:createLinkToken")->answer(R"("link-sandbox-1")");
    d.pump();
    EXPECT_EQ(token->values, std::vector<std::string>{"link-sandbox-1"});

    struct Case
    {
        std::optional<std::string> institutionId, institutionName;
        bool allowDuplicate;
        const char *args;
    };
    // An absent id or name leaves its key out, while an empty id is sent as an empty string. The
    // duplicate flag is sent only when true, so false and not mentioned look the same to the
    // backend.
    for (const Case &c : {Case{std::nullopt, std::nullopt, false, R"({"publicToken":"pt"})"},
                          Case{"", "Harbor", false, R"({"publicToken":"pt","institutionId":"","institutionName":"Harbor"})"},
                          Case{"ins_1", std::nullopt, true, R"({"publicToken":"pt","institutionId":"ins_1","allowDuplicateInstitution":true})"}}) {
        run(store.exchangePublicToken("pt", c.institutionId, c.institutionName, c.allowDuplicate));
        EXPECT_EQ(d.h.call("plaid:exchangePublicToken")->args, c.args);
    }

    run(store.unlinkConnection("item_2"));
    EXPECT_EQ(d.h.call("plaid:unlinkConnection")->args, R"({"itemId":"item_2"})");
    // A plain sync carries the item id alone. The afterReconnect key belongs to the other method,
    // which goes to the same backend function.
    auto sync = run(store.requestSync("item_3"));
    EXPECT_EQ(d.h.call("plaid:requestSync")->args, R"({"itemId":"item_3"})");
    d.h.call("plaid:requestSync")->answer(R"({"scheduled":true,"retryAfterMs":30000})");
    d.pump();
    ASSERT_EQ(sync->values.size(), 1u);
    EXPECT_EQ(sync->values.front(), (SyncRequestResult{true, 30000.0}));

    // This one yields a bool instead of a SyncRequestResult, hence the recorder of its own type.
    Recorder<bool, PlaidCallError> afterReconnect;
    cancellables.push_back(afterReconnect.subscribe(store.requestSyncAfterReconnect("item_4")));
    d.pump();
    EXPECT_EQ(d.h.call("plaid:requestSync")->args, R"({"itemId":"item_4","afterReconnect":true})");
}

TEST_F(PlaidCallsTest, ARefusedDuplicateNamesTheInstitutionAndOtherErrorsPassUnchanged)
{
    // Here given is the institution name passed by the caller, used only when the error itself
    // names none.
    struct Case
    {
        const char *name;
        ClientError error;
        std::optional<std::string> given;
        PlaidCallError expected;
    };
    const auto duplicate = [](const char *name) { return PlaidCallError(PlaidStoreError::duplicateInstitution(name)); };
    const ClientError otherCode = ClientError::functionError("Uncaught Error", R"({"code":"RATE_LIMITED"})");
    // The right code as bare text is not enough: it must be the code field of an object, so this
    // error passes through as it came.
    const ClientError notObject = ClientError::functionError("Uncaught Error", R"("DUPLICATE_INSTITUTION")");
    // The text matches a real duplicate refusal, but it arrives as a server error. Only the data
    // of a function error is searched, so this one is left unchanged too.
    const ClientError server = ClientError::serverError(R"({"code":"DUPLICATE_INSTITUTION"})");
    // For the first three rows the name falls back step by step: Harbor Bank from the data beats
    // Given, Given is used when the data has no name, and This bank when neither is there.
    const Case cases[] = {
        {"the error data's name wins", ClientError::functionError("x", R"({"code":"DUPLICATE_INSTITUTION","institutionName":"Harbor Bank"})"),
         "Given", duplicate("Harbor Bank")},
        {"else the given name", ClientError::functionError("x", R"({"code":"DUPLICATE_INSTITUTION"})"), "Given",
         duplicate("Given")},
        {"else this bank", ClientError::functionError("x", R"({"code":"DUPLICATE_INSTITUTION"})"), std::nullopt,
         duplicate("This bank")},
        {"another code", otherCode, "Given", otherCode},
        {"data that is no object", notObject, "Given", notObject},
        {"not an application error", server, "Given", server},
    };
    for (const Case &c : cases) {
        auto result = run(store.exchangePublicToken("pt", std::nullopt, c.given, false));
        d.h.call("plaid:exchangePublicToken")->fail(c.error);
        d.pump();
        // The failure is optional and is dereferenced on the next line, so the test has to stop
        // here if there is none.
        ASSERT_TRUE(result->failure()) << c.name;
        EXPECT_EQ(*result->failure(), c.expected) << c.name;
    }
    EXPECT_EQ(PlaidStoreError::duplicateInstitution("This bank").description(), "This bank is already connected.");
}

TEST_F(PlaidCallsTest, WithoutAFacadeEveryCallFailsBeforeSendingAnything)
{
    PlaidConnectionsStore unbound;
    const PlaidCallError notConfigured(PlaidStoreError::notConfigured());
    // No answer is staged for any of these calls, so the failure has to come from the store
    // itself.
    EXPECT_EQ(*run(unbound.createLinkToken())->failure(), notConfigured);
    EXPECT_EQ(*run(unbound.exchangePublicToken("pt", std::nullopt, std::nullopt, true))->failure(), notConfigured);
    EXPECT_EQ(*run(unbound.unlinkConnection("i"))->failure(), notConfigured);
    EXPECT_EQ(*run(unbound.requestSync("i"))->failure(), notConfigured);
    EXPECT_TRUE(d.h.client->requests().empty());
    EXPECT_EQ(describe(notConfigured), "Bank connections aren't ready yet. Please try again in a moment.");

    // The facade is read when the call runs: one gone in between is no facade.
    auto gone = std::make_unique<Harness>();
    PlaidConnectionsStore store2;
    store2.setBackend(gone->h.facade.get());
    // The publisher is made while the facade is alive and run after it is gone. It must then fail
    // as not configured, so it may hold neither the facade nor an earlier lookup of it.
    const auto later = store2.requestSync("i");
    gone.reset();
    EXPECT_EQ(*run(later)->failure(), notConfigured);
}

// A read-only member's bank calls fail with the backend's own refusal of the role before
// anything is sent; once the member may write they go.
TEST_F(PlaidCallsTest, AViewersBankCallsFailBeforeSendingAnything)
{
    fenlark::testing::FakeHouseholdAccess access(true);
    PlaidConnectionsStore viewer({nullptr, &access});
    // A working facade is set, so the refusal below can only come from the role and not from a
    // missing backend.
    viewer.setBackend(d.h.facade.get());
    const PlaidCallError refused(household::HouseholdAccess::refusal());
    EXPECT_EQ(*run(viewer.createLinkToken())->failure(), refused);
    EXPECT_EQ(*run(viewer.createUpdateLinkToken("item_1"))->failure(), refused);
    EXPECT_EQ(*run(viewer.exchangePublicToken("pt", std::nullopt, std::nullopt, false))->failure(), refused);
    EXPECT_EQ(*run(viewer.unlinkConnection("item_2"))->failure(), refused);
    EXPECT_EQ(*run(viewer.requestSync("item_3"))->failure(), refused);
    // All six calls are covered, because each of them has to check the role by itself. The request
    // log read next shows that none reached the backend.
    EXPECT_EQ(*run(viewer.requestSyncAfterReconnect("item_4"))->failure(), refused);
    EXPECT_TRUE(d.h.client->requests().empty());
    EXPECT_EQ(describe(refused), "Your role can't change this household.");

    // The store is not rebuilt: the role is read when a call runs, so the change takes effect with
    // the next one.
    access.setReadOnly(false);
    run(viewer.requestSync("item_3"));
    EXPECT_EQ(d.h.call("plaid:requestSync")->args, R"({"itemId":"item_3"})");
}

} // namespace
} // namespace fenlark::bankconnections
