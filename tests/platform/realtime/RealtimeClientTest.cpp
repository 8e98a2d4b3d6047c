/*
 * Runs a RealtimeClient against an in-process LocalBackend and checks what subscribers see when
 * connections drop, tokens are refused or messages are malformed. The fixture gives clients a
 * clock, timers and a random source that the test controls, while the server works on a thread of
 * its own. Tests therefore wait for a visible state with waitFor and fire reconnect, token and
 * inactivity timers by delay range. A typical test signs in, subscribes or sends a mutation,
 * disturbs the connection, fires the pending retry and compares values, server counters and auth
 * states.
 */
#include "ManualTimers.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

using namespace fenlark;
using namespace fenlark::realtime;
using namespace std::chrono_literals;

namespace {

// Hands out tokens that a test chooses, those fetched anew from `freshToken` when set; counts
// the calls.
class TestAuth : public AuthProvider
{
public:
    // While this is unset or gives an empty string, a login that uses it fails with "no session".
    std::function<std::string()> nextToken;
    std::function<std::string()> freshToken;
    int calls = 0;
    // Counts only the logins that skip the cache, while calls counts both kinds: one cached login
    // and one fresh one give calls 2 and freshCalls 1.
    int freshCalls = 0;

    void login(LoginCallback done) override { loginFromCache(std::move(done)); }
    void loginFromCache(LoginCallback done) override { answer(nextToken, std::move(done)); }
    void loginSkippingCache(LoginCallback done) override
    {
        ++freshCalls;
        // Without a source of its own a fresh login asks nextToken again, so a test can keep
        // handing out a token that the server refuses.
        answer(freshToken ? freshToken : nextToken, std::move(done));
    }
    // Answers synchronously: done has run by the time the login call returns.
    void answer(const std::function<std::string()> &source, LoginCallback done)
    {
        ++calls;
        std::string token = source ? source() : std::string();
        if (token.empty())
            done(Unexpected(std::string("no session")));
        else
            done(token);
    }
    void logout(std::function<void()> done) override
    {
        if (done)
            done();
    }
    // The login result is the token text itself, so there is nothing to extract.
    std::string extractIdToken(const LoginResult &result) const override { return result; }
};

// QJsonDocument takes only an array or an object at the top level, so the text is wrapped: 7
// becomes [7] and element 0 is the value. Text that does not parse leaves an empty array, whose
// at(0) is Undefined; jsonDecoder relies on that.
QJsonValue parse(const std::string &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]")).array().at(0);
}

// Processes Qt events while it polls, which callbacks delivered on this thread depend on. Returns
// false when the condition still does not hold after 15 seconds.
bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

// A TCP relay on the loopback address in front of the server. Armed, it passes on only the
// first half of the next piece of server data of at least `bytes`, then drops both ends: the
// connection ends inside a WebSocket frame.
class CuttingRelay : public QObject
{
public:
    explicit CuttingRelay(quint16 serverPort) : m_serverPort(serverPort)
    {
        // Port 0 lets the system choose a free port, and url() reads the chosen one back.
        m_listener.listen(QHostAddress::LocalHost, 0);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_listener.nextPendingConnection()) {
                // A child of the client socket, so the deleteLater on the client end removes both
                // sockets of a pair.
                auto *server = new QTcpSocket(client);
                // Each forwarding connection has the socket it writes to as its context object, so
                // Qt drops the lambda when that socket is destroyed.
                connect(client, &QTcpSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
                connect(server, &QTcpSocket::readyRead, client, [this, client, server] {
                    const QByteArray data = server->readAll();
                    // A smaller piece is passed on and leaves the relay armed, so short answers do
                    // not use up the cut.
                    if (m_cutAt > 0 && data.size() >= m_cutAt) {
                        // Disarmed before the cut, so one arming gives one cut and the connection
                        // made afterwards is relayed whole.
                        m_cutAt = 0;
                        ++cuts;
                        // Of 20000 bytes the first 10000 go out. The flush has to come before the
                        // abort, which discards whatever is still in the write buffer.
                        client->write(data.left(data.size() / 2));
                        client->flush();
                        client->abort();
                        server->abort();
                        return;
                    }
                    client->write(data);
                });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                connect(server, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
                server->connectToHost(QHostAddress::LocalHost, m_serverPort);
            }
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_listener.serverPort())); }
    void cutInsideNextDataOf(qsizetype bytes) { m_cutAt = bytes; }
    int cuts = 0;

private:
    QTcpServer m_listener;
    quint16 m_serverPort;
    // 0 means disarmed.
    qsizetype m_cutAt = 0;
};

class RealtimeClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localbackend::LocalBackend::Options options;
        options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
        backend = std::make_unique<localbackend::LocalBackend>(options);
        ASSERT_TRUE(backend->start());
        backend->server().setPingInterval(3600 * 1000); // pings would only add noise here
        // A member of the demo household, made directly so no password hashing is needed.
        backend->server().write([&] {
            auto &db = backend->store();
            userId = db.insert(QStringLiteral("users"), {{QStringLiteral("email"), QStringLiteral("pat@example.com")}});
            // Relies on the new store already holding a household; the test user joins the first
            // one.
            const QString household = db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
            db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), household},
                                                  {QStringLiteral("userId"), userId},
                                                  {QStringLiteral("role"), QStringLiteral("owner")}});
        });
        auth = std::make_shared<TestAuth>();
        // Runs at each login, so every sign-in gets a new token with a lifetime of 3600 seconds
        // unless a test puts in a source of its own.
        auth->nextToken = [this] { return validToken(3600); };
        // Tokens made within one second would otherwise be the same text.
        timers = std::make_shared<ManualTimers>();
    }

    std::string validToken(qint64 lifetime) const
    {
        // The counter gives each token a different text, even when two are issued within the same
        // second. It is mutable because this method is const.
        return backend->tokens()
            .issue(userId, QStringLiteral("convex"), lifetime, {{QStringLiteral("n"), ++issued}})
            .toStdString();
    }

    std::unique_ptr<RealtimeClient> makeClient()
    {
        ClientOptions options;
        // Captures the shared pointer and not the fixture, so the clock lives as long as a client
        // that reads it.
        options.nowMs = [clock = clockMs] { return clock->load(); };
        // The client gets the set that is current at this moment. A test that wants a fresh set
        // has to replace timers before it calls makeClient().
        options.timers = timers;
        options.random = [] { return 0.5; }; // no jitter: delays are exact
        return std::make_unique<RealtimeClient>(backend->deploymentUrl(), auth, options);
    }

    void signIn(RealtimeClient &client)
    {
        client.loginFromCache();
        ASSERT_TRUE(waitFor([&] { return client.currentAuthState().kind == AuthState::Kind::Authenticated; }));
    }

    // Fires the pending reconnect (its delay lies well below the inactivity threshold).
    bool reconnect() { return timers->fire(1ms, 20s) > 0; }

    // Lets the token fetch floor pass on the client's clock and fires the fetch waiting for it.
    bool fetchAfterFloor()
    {
        if (!waitFor([&] { return !timers->pending(5s, 5s).empty(); }))
            return false;
        *clockMs += 5000;
        // The clock has been moved by the same five seconds first, because the client takes the
        // time from clockMs and firing a timer does not advance it.
        return timers->fire(5s, 5s) > 0;
    }

    // Sorts by date and then by id, both descending, to find the transaction that the query lists
    // first. Tests look for their changed note at index 0 of the page, so this order has to match
    // the query's.
    std::string firstTransactionId()
    {
        auto txns = backend->store().documents(QStringLiteral("transactions"));
        std::sort(txns.begin(), txns.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return std::make_pair(a.value(QStringLiteral("date")).toString(), a.value(QStringLiteral("_id")).toString())
                > std::make_pair(b.value(QStringLiteral("date")).toString(), b.value(QStringLiteral("_id")).toString());
        });
        return txns.first().value(QStringLiteral("_id")).toString().toStdString();
    }

    // For n = 5 this gives {"paginationOpts":{"numItems":5,"cursor":null}}; with no cursor the
    // page starts at the beginning.
    static std::string pageArgs(int n) { return R"({"paginationOpts":{"numItems":)" + std::to_string(n) + R"(,"cursor":null}})"; }

    std::unique_ptr<localbackend::LocalBackend> backend;
    QString userId;
    mutable int issued = 0;
    std::shared_ptr<TestAuth> auth;
    // Shared with the clients made from it, so replacing it between rounds does not take the old
    // set away from a client that still uses it.
    std::shared_ptr<ManualTimers> timers;
    // The client's clock: it moves only when a test moves it.
    std::shared_ptr<std::atomic<std::int64_t>> clockMs =
        std::make_shared<std::atomic<std::int64_t>>(QDateTime::currentMSecsSinceEpoch());
};

// A QObject because tests pass it to the client as the context of their subscriptions and calls.
struct Recorder : QObject {
    std::vector<std::string> events;
    std::vector<QJsonValue> values;
};

Decoder<QJsonValue> jsonDecoder()
{
    return [](std::string_view json) -> Expected<QJsonValue, std::string> {
        QJsonValue v = parse(std::string(json));
        // Only unreadable text comes out as Undefined; a JSON null is a value like others and is
        // passed on.
        if (v.isUndefined())
            return Unexpected(std::string("not JSON"));
        return v;
    };
}

// A live query of the accounts whose values `rec` keeps.
RealtimeClient::Subscription recordAccounts(RealtimeClient &client, Recorder &rec)
{
    // The callback writes into rec, so rec must outlive the subscription. It expects values only:
    // a test that looks for errors subscribes with a callback of its own.
    return client.subscribe<QJsonValue>("accounts:getAccounts", "", jsonDecoder(), &rec,
                                        [&rec](Expected<QJsonValue, ClientError> v) { rec.values.push_back(*v); });
}

} // namespace

TEST_F(RealtimeClientTest, SubscriptionReceivesValuesAndAMutationsResultFollowsItsWrite)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    auto sub = client->subscribe<QJsonValue>("transactions:getTransactions", pageArgs(5), jsonDecoder(), &rec,
                                             [&](Expected<QJsonValue, ClientError> v) {
                                                 ASSERT_TRUE(v) << v.error().message;
                                                 rec.values.push_back(*v);
                                                 rec.events.push_back("value");
                                             });
    // The first value has to be in before the mutation goes out, or the second one could not be
    // put down to the write.
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));
    EXPECT_EQ(rec.values[0].toObject().value(QStringLiteral("page")).toArray().size(), 5);

    const std::string id = firstTransactionId();
    client->mutation("transactions:updateTransaction", R"({"transactionId":")" + id + R"(","note":"lunch with Sam"})",
                     &rec, [&](Expected<std::string, ClientError> r) {
                         ASSERT_TRUE(r) << r.error().message;
                         rec.events.push_back("mutation");
                     });
    ASSERT_TRUE(waitFor([&] { return rec.events.size() == 3; }));
    // Read-your-writes: the new value is there before the mutation reports back.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"value", "value", "mutation"}));
    // Index 0, since firstTransactionId() chose the transaction that the page lists first.
    const QJsonObject first = rec.values[1].toObject().value(QStringLiteral("page")).toArray().at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("note")).toString(), QStringLiteral("lunch with Sam"));
}

TEST_F(RealtimeClientTest, FunctionErrorsCarryTheirDataAndServerErrorsTheirMessage)
{
    auto client = makeClient();
    signIn(*client);
    struct Case {
        std::string name, args;
        ClientError::Kind kind;
        std::string messagePart, data;
    };
    // The id "nope" has the right type but names nothing, so the function itself fails and
    // supplies data. The number 7 does not pass the argument check and the third name belongs to
    // no function: both are server errors without data.
    const std::vector<Case> cases = {
        {"transactions:updateTransaction", R"({"transactionId":"nope"})", ClientError::Kind::Function, "no longer exists",
         R"({"code":"NOT_FOUND","message":"This transaction no longer exists."})"},
        {"transactions:updateTransaction", R"({"transactionId":7})", ClientError::Kind::Server, "ArgumentValidationError", ""},
        {"nothing:here", "{}", ClientError::Kind::Server, "Could not find public function", ""},
    };
    for (const auto &c : cases) {
        // New for each case, so the result of the case before cannot end the wait early.
        std::optional<Expected<std::string, ClientError>> result;
        client->mutation(c.name, c.args, client.get(), [&](Expected<std::string, ClientError> r) { result = std::move(r); });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << c.name;
        ASSERT_FALSE(*result) << c.name;
        EXPECT_EQ(result->error().kind, c.kind) << c.args;
        EXPECT_NE(result->error().message.find(c.messagePart), std::string::npos) << result->error().message;
        EXPECT_EQ(result->error().data, c.data);
    }
}

TEST_F(RealtimeClientTest, UndecodableResultEndsTheSubscriptionWithAnInternalError)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    std::optional<ClientError> error;
    // Refuses whatever arrives, so a good answer from the server turns into a failure on the
    // client side, with the decoder's text as its message.
    auto sub = client->subscribe<int>("accounts:getAccounts", "", [](std::string_view) -> Expected<int, std::string> {
        return Unexpected(std::string("expected a number"));
    }, &rec, [&](Expected<int, ClientError> v) {
        ASSERT_FALSE(v);
        error = v.error();
    });
    ASSERT_TRUE(waitFor([&] { return error.has_value(); }));
    EXPECT_EQ(error->kind, ClientError::Kind::Internal);
    EXPECT_EQ(error->message, "expected a number");
    // The failed subscription must be withdrawn from the server too, or its query would go on
    // producing results that cannot be decoded.
    EXPECT_TRUE(waitFor([&] { return backend->server().activeQueryCount() == 0; }));
}

TEST_F(RealtimeClientTest, CancellingEndsTheServerQuery)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    auto sub = recordAccounts(*client, rec);
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));
    // A value has arrived, so the query is known to the server and can be counted directly. After
    // cancel() the news still has to travel, hence the wait there.
    EXPECT_EQ(backend->server().activeQueryCount(), 1);
    sub.cancel();
    EXPECT_TRUE(waitFor([&] { return backend->server().activeQueryCount() == 0; }));
}

TEST_F(RealtimeClientTest, CutAfterAMutationResponseReconnectsAndAppliesTheMutationOnce)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    auto sub = client->subscribe<QJsonValue>("transactions:getTransactions", pageArgs(3), jsonDecoder(), &rec,
                                             [&](Expected<QJsonValue, ClientError> v) { rec.values.push_back(*v); });
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));

    // Set before the mutation is sent, since it concerns the next mutation response that the
    // server gives.
    backend->server().closeAfterNextMutationResponse();
    const std::string id = firstTransactionId();
    bool done = false;
    // Noted inside the callback, at the moment the result arrives. A size read after the wait
    // could include a value that came later than the result.
    size_t valuesWhenDone = 0;
    client->mutation("transactions:updateTransaction", R"({"transactionId":")" + id + R"(","note":"once"})", &rec,
                     [&](Expected<std::string, ClientError> r) {
                         EXPECT_TRUE(r);
                         done = true;
                         valuesWhenDone = rec.values.size();
                     });
    // The response came but its Transition did not: the result waits for the reconnect.
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); }));
    EXPECT_FALSE(done);
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor([&] { return done; }));
    // Two connections but a single write: whatever is sent again after the reconnect must not
    // apply the note twice.
    EXPECT_EQ(backend->server().mutationsApplied(), 1);
    EXPECT_EQ(backend->server().connectsReceived(), 2);
    ASSERT_EQ(rec.values.size(), 2u); // the old value once, the new value once
    // The server answers the sign-in before it has the re-sent queries, with the newest time: the
    // result must still wait until the page it wrote is back.
    EXPECT_EQ(valuesWhenDone, 2u);
    EXPECT_EQ(rec.values.back().toObject().value(QStringLiteral("page")).toArray().at(0).toObject().value(QStringLiteral("note")).toString(),
              QStringLiteral("once"));
}

TEST_F(RealtimeClientTest, ACutInsideAFrameAfterAMutationLeavesTheServersValuesAndTheMutationAppliedOnce)
{
    // This client has to connect to the relay instead of the backend, so it is built here and not
    // by makeClient().
    CuttingRelay relay(backend->deploymentUrl().port());
    ClientOptions options;
    options.nowMs = [clock = clockMs] { return clock->load(); };
    options.timers = timers;
    options.random = [] { return 0.5; };
    RealtimeClient client(relay.url(), auth, options);
    signIn(client);
    Recorder rec;
    // A page of 300 makes the value large enough for the server's data to reach the 16 * 1024
    // bytes at which the relay cuts.
    auto sub = client.subscribe<QJsonValue>("transactions:getTransactions", pageArgs(300), jsonDecoder(), &rec,
                                            [&](Expected<QJsonValue, ClientError> v) { rec.values.push_back(*v); });
    // The first page is just as large, so it has to be through before the relay is armed;
    // otherwise it would take the cut meant for the mutation.
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));

    // The mutation's answer and the large new value it causes are on their way when the
    // connection ends in the middle of one of their frames.
    relay.cutInsideNextDataOf(16 * 1024);
    const std::string id = firstTransactionId();
    std::optional<Expected<std::string, ClientError>> result;
    client.mutation("transactions:updateTransaction", R"({"transactionId":")" + id + R"(","note":"cut"})", &rec,
                    [&](Expected<std::string, ClientError> r) { result = std::move(r); });
    // Both are needed: the relay must have cut, and the client must have noticed and planned its
    // retry.
    ASSERT_TRUE(waitFor([&] { return relay.cuts == 1 && !timers->pending(1ms, 20s).empty(); }));
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(backend->server().mutationsApplied(), 1);
    // Looks at the newest value and does not count values, since how many arrive depends on where
    // the cut fell.
    ASSERT_TRUE(waitFor([&] {
        return rec.values.back().toObject().value(QStringLiteral("page")).toArray().at(0).toObject().value(QStringLiteral("note"))
            == QStringLiteral("cut");
    }));
    // What the client holds is what the server says now.
    localbackend::CallContext ctx{backend->store(), backend->tokens(), localbackend::Identity{userId, 0}, {}, {}, 0};
    const auto now = backend->functions().call(localbackend::FunctionKind::Query,
                                               QStringLiteral("transactions:getTransactions"), pageArgs(300), ctx);
    ASSERT_TRUE(now);
    EXPECT_EQ(rec.values.back(), *now);
}

TEST_F(RealtimeClientTest, CutInsideALargeMessageReconnectsAndDeliversTheValueOnce)
{
    // Makes the server split large transitions into chunks and cut the connection inside the next
    // one it splits. Both are set before the client exists, so they already hold for its first
    // page.
    backend->server().setTransitionChunkBytes(4096);
    backend->server().cutInsideNextChunkedTransition();
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    auto sub = client->subscribe<QJsonValue>("transactions:getTransactions", pageArgs(300), jsonDecoder(), &rec,
                                             [&](Expected<QJsonValue, ClientError> v) { rec.values.push_back(*v); });
    // A pending retry shows that the client has noticed the cut. The part of the message that came
    // through must not have produced a value.
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); }));
    EXPECT_TRUE(rec.values.empty());
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));
    EXPECT_EQ(rec.values[0].toObject().value(QStringLiteral("page")).toArray().size(), 300);
    // A later query's first value comes after anything the server sent before it.
    bool later = false;
    auto laterSub = client->subscribe<QJsonValue>("accounts:getAccounts", "", jsonDecoder(), &rec,
                                                  [&](Expected<QJsonValue, ClientError>) { later = true; });
    ASSERT_TRUE(waitFor([&] { return later; }));
    // Still 1: a second copy of the page sent around the reconnect would have been counted by now.
    EXPECT_EQ(rec.values.size(), 1u);
}

TEST_F(RealtimeClientTest, DropReSendsMutationsOnceAndFailsActionsInFlight)
{
    auto client = makeClient();
    signIn(*client);
    // A stalled server answers nothing, so both requests are still open when the connection drops.
    backend->server().setStalled(true);
    std::optional<Expected<std::string, ClientError>> mutation, action;
    const std::string id = firstTransactionId();
    client->mutation("transactions:updateTransaction", R"({"transactionId":")" + id + R"(","note":"kept"})", client.get(),
                     [&](Expected<std::string, ClientError> r) { mutation = std::move(r); });
    client->action("auth:getSession", R"({"sessionId":"x","sessionSecret":"y"})", client.get(),
                   [&](Expected<std::string, ClientError> r) { action = std::move(r); });
    ASSERT_TRUE(waitFor([&] {
        std::size_t inflight = 0;
        // The engine is reached through the client's thread, which is where its requests are
        // counted. Both must be in flight before the drop, or there would be nothing to lose.
        client->runOnClientThread([&](SyncEngine &engine) { inflight = engine.inflightRequestCount(); });
        return inflight == 2;
    }));
    backend->server().dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); }));
    // Has to come before the retry, or the new connection would get no answers either.
    backend->server().setStalled(false);
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor([&] { return action.has_value() && mutation.has_value(); }));
    // The two kinds part here. The mutation is sent again and applied once, while the action,
    // which may already have run, is reported as failed and not repeated.
    ASSERT_FALSE(*action);
    EXPECT_EQ(action->error().message, "Connection lost while action was in flight");
    EXPECT_TRUE(*mutation);
    EXPECT_EQ(backend->server().mutationsApplied(), 1);
    EXPECT_EQ(backend->store().get(QStringLiteral("transactions"), QString::fromStdString(id))->value(QStringLiteral("note")).toString(),
              QStringLiteral("kept"));
}

TEST_F(RealtimeClientTest, SilentServerCountsAsGone)
{
    auto client = makeClient();
    signIn(*client);
    // The connection stays up but carries no answers, so only the inactivity timer can tell the
    // client that the server is gone.
    backend->server().setStalled(true);
    ASSERT_EQ(timers->fire(60s, 60s), 1); // the inactivity threshold
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); }));
    backend->server().setStalled(false);
    ASSERT_TRUE(reconnect());
    EXPECT_TRUE(waitFor([&] { return backend->server().connectsReceived() == 2; }));
    EXPECT_TRUE(waitFor([&] { return client->currentWebSocketState() == WebSocketState::Connected; }));
}

TEST_F(RealtimeClientTest, TokensAreRefreshedAtTheirOwnPaceWhateverTheServersClockSays)
{
    // Read once, so the server's clock stands still at now + skew during a round, while the
    // client's clock moves by hand.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // An hour behind, equal and an hour ahead. A refresh time worked out from the server's
    // timestamps would be off by 3600 seconds, far more than the token's life of 60.
    for (const qint64 skew : {-3600, 0, 3600}) {
        SCOPED_TRACE(skew);
        // The server issues and checks tokens on its own clock, an hour away from ours or not.
        backend->tokens().setClock([now, skew] { return now + skew; });
        backend->server().setClock([now, skew] { return now + skew; });
        auth->calls = auth->freshCalls = 0;
        auth->nextToken = [this] { return validToken(60); };
        // A new set for each round, so timers of the client before cannot show up in pending().
        timers = std::make_shared<ManualTimers>();
        auto client = makeClient();
        // Collects each change of state. A refresh that fell back to Loading would add entries,
        // and the comparison at the end of the round would fail.
        std::vector<AuthState::Kind> states;
        QObject::connect(client.get(), &RealtimeClient::authStateChanged,
                         [&](const AuthState &s) { states.push_back(s.kind); });
        signIn(*client);
        const int connects = backend->server().connectsReceived();
        for (int refresh = 1; refresh <= 2; ++refresh) {
            // Due five seconds before the 60-second token runs out, counted from its arrival;
            // nothing else is asked for meanwhile.
            ASSERT_TRUE(waitFor([&] { return !timers->pending(55s, 55s).empty(); })) << refresh;
            EXPECT_TRUE(timers->pending(0ms, 54s).empty()) << refresh;
            // The sign-in was the first call, so calls is 1 before the first refresh and 2 before
            // the second.
            EXPECT_EQ(auth->calls, refresh);
            *clockMs += 55000;
            ASSERT_EQ(timers->fire(55s, 55s), 1);
            ASSERT_TRUE(waitFor([&] { return auth->freshCalls == refresh; }));
        }
        // Each new token was confirmed on the same connection.
        ASSERT_TRUE(waitFor([&] { return !timers->pending(55s, 55s).empty(); }));
        EXPECT_EQ(backend->server().connectsReceived(), connects);
        EXPECT_EQ(states, (std::vector<AuthState::Kind>{AuthState::Kind::Loading, AuthState::Kind::Authenticated}));
    }
}

TEST_F(RealtimeClientTest, ARefusedTokenIsFollowedByOneFetchedAnew)
{
    // The server's key changed since the kept token was signed: only a new token can help.
    localbackend::TokenAuthority oldKey;
    // The kept token comes from another authority and is refused, while the fresh one comes from
    // the backend's own authority and is accepted.
    auth->nextToken = [&] { return oldKey.issue(userId, QStringLiteral("convex"), 3600).toStdString(); };
    std::string fresh;
    // Stores the token and returns it in one go, so fresh can be compared with the login result at
    // the end.
    auth->freshToken = [&] { return fresh = validToken(3600); };
    auto client = makeClient();
    std::vector<AuthState> states;
    QObject::connect(client.get(), &RealtimeClient::authStateChanged, [&](const AuthState &s) { states.push_back(s); });
    client->loginFromCache();
    ASSERT_TRUE(fetchAfterFloor());
    // Narrower than in reconnect(): a wait that had grown to a second or more would not count
    // here, so the new token has to be tried promptly.
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 200ms).empty(); }));
    ASSERT_TRUE(reconnect()); // the session starts over with the new token
    ASSERT_TRUE(waitFor([&] { return client->currentAuthState().kind == AuthState::Kind::Authenticated; }));
    // One login from the cache and one that skips it make 2 calls, of which 1 is fresh.
    EXPECT_EQ(auth->calls, 2);
    EXPECT_EQ(auth->freshCalls, 1);
    // The refusal does not show as a state of its own; Loading lasts until the new token is
    // confirmed.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].kind, AuthState::Kind::Loading);
    EXPECT_EQ(states[1].loginResult, fresh);
}

// Queries that ran without an identity while a refused token was being replaced do not end:
// once the token fetched anew is taken, they are live again and show the server's changes.
TEST_F(RealtimeClientTest, QueriesThatFailedWhileARefusedTokenWasReplacedAreLiveAgain)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    // Must stay empty to the end: a failure caused only by the missing identity is not to reach
    // the subscriber while a new token is on its way.
    std::vector<std::string> errors;
    auto sub = client->subscribe<QJsonValue>("accounts:getAccounts", "", jsonDecoder(), &rec, [&](Expected<QJsonValue, ClientError> v) {
        if (v)
            rec.values.push_back(*v);
        else
            errors.push_back(v.error().data);
    });
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));

    // The connection drops and the server refuses the token the client comes back with; its
    // queries run without an identity until the fresh token, fetched after the floor, is taken.
    backend->server().refuseNextTokens(1);
    // Taken before the drop, so the retry with the refused token brings connects + 1 and the one
    // with the fresh token connects + 2.
    const int connects = backend->server().connectsReceived();
    backend->server().dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); }));
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor([&] { return backend->server().connectsReceived() == connects + 1; }));
    ASSERT_TRUE(fetchAfterFloor());
    ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 200ms).empty(); }));
    ASSERT_TRUE(reconnect());
    // The query must be registered again before the write below, so that the write meets a live
    // query and is seen as a change.
    ASSERT_TRUE(waitFor([&] { return backend->server().connectsReceived() == connects + 2 && backend->server().activeQueryCount() == 1; }));
    EXPECT_EQ(client->currentAuthState().kind, AuthState::Kind::Authenticated);

    // A change of the accounts reaches the subscription.
    backend->server().write([&] {
        auto &db = backend->store();
        const QJsonObject account = db.documents(QStringLiteral("accounts")).first();
        db.patch(QStringLiteral("accounts"), account.value(QStringLiteral("_id")).toString(), {{QStringLiteral("name"), QStringLiteral("Renamed")}});
    });
    EXPECT_TRUE(waitFor([&] { return rec.values.size() == 2; }));
    EXPECT_EQ(errors, std::vector<std::string>());
}

TEST_F(RealtimeClientTest, TokensTheServerKeepsRefusingEndTheSignInAsRefused)
{
    localbackend::TokenAuthority stranger; // a key of its own
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Three of the cases make their token once, in the capture, and hand out the same text each
    // time; "forged anew each time" signs another one at each call. The client has to give up
    // whether or not the text changes.
    const struct {
        const char *name;
        std::function<std::string()> token;
    } cases[] = {
        {"expired", [&, t = backend->tokens().issueAt(userId, QStringLiteral("convex"), now - 600, now - 60).toStdString()] { return t; }},
        {"forged", [&, t = stranger.issue(userId, QStringLiteral("convex"), 3600).toStdString()] { return t; }},
        {"forged anew each time", [&] { return stranger.issue(userId, QStringLiteral("convex"), 3600, {{QStringLiteral("n"), ++issued}}).toStdString(); }},
        {"other audience", [&, t = backend->tokens().issue(userId, QStringLiteral("elsewhere"), 3600).toStdString()] { return t; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auth->calls = auth->freshCalls = 0;
        auth->nextToken = c.token;
        timers = std::make_shared<ManualTimers>();
        auto client = makeClient();
        client->loginFromCache();
        // Tokens fetched anew, no sooner than the floor apart, until the client gives up.
        const auto refused = [&] { return client->currentAuthState().kind == AuthState::Kind::Unauthenticated; };
        // The limit of 10 steps ends the loop for a client that does not give up; the check after
        // it then fails.
        for (int step = 0; step < 10 && !refused(); ++step) {
            ASSERT_TRUE(waitFor([&] { return refused() || !timers->pending(1ms, 20s).empty(); }));
            // Only the floor on token fetches needs the client's clock to move. A reconnect in the
            // same range is fired without that.
            if (!timers->pending(5s, 5s).empty())
                *clockMs += 5000;
            timers->fire(1ms, 20s);
        }
        ASSERT_TRUE(refused());
        EXPECT_TRUE(client->currentAuthState().refused);
        // Three tokens are tried and then no more: no fetch may be left waiting, and the count is
        // checked again after the session has gone on.
        EXPECT_EQ(auth->calls, 3);
        EXPECT_TRUE(timers->pending(5s, 5s).empty());
        Recorder rec;
        std::optional<ClientError> error;
        auto sub = client->subscribe<QJsonValue>("accounts:getAccounts", "", jsonDecoder(), &rec,
                                                 [&](Expected<QJsonValue, ClientError> v) {
                                                     if (!v)
                                                         error = v.error();
                                                 });
        // The session goes on without a token.
        ASSERT_TRUE(waitFor([&] { return error.has_value() || !timers->pending(1ms, 20s).empty(); }));
        timers->fire(1ms, 20s);
        ASSERT_TRUE(waitFor([&] { return error.has_value(); }));
        EXPECT_EQ(error->data, R"({"code":"UNAUTHENTICATED","message":"Sign in to continue."})");
        EXPECT_EQ(auth->calls, 3);
    }
}

TEST_F(RealtimeClientTest, AnAuthErrorAboutTheHighestIdentityVersionIsNotMistakenForAnOldOne)
{
    auto client = makeClient();
    signIn(*client);
    auth->freshToken = [this] { return validToken(3600); };
    // 4294967295 is 2^32 - 1, the highest 32-bit unsigned number. Adding 1 in that width gives 0,
    // which would look older than the client's own version, and the error would be passed over
    // instead of leading to a new token.
    backend->server().sendRawFrame(
        QStringLiteral(R"({"type":"AuthError","error":"refused","baseVersion":4294967295,"authUpdateAttempted":true})"));
    // A fetch that waits for the floor is the sign that the client acted on the error.
    ASSERT_TRUE(fetchAfterFloor());
    EXPECT_EQ(auth->freshCalls, 1);
}

TEST_F(RealtimeClientTest, ACutIsRetriedAtOnceAndWaitsGrowOnlyWhileRetriesFail)
{
    auto client = makeClient();
    signIn(*client);
    Recorder rec;
    auto sub = recordAccounts(*client, rec);
    ASSERT_TRUE(waitFor([&] { return rec.values.size() == 1; }));
    // Cuts the one connection and returns the wait before the next attempt, which it starts.
    const auto cutAndRetry = [&] {
        // Returned empty when a wait fails, which matches none of the expected lists and so fails
        // the comparison.
        std::vector<std::chrono::milliseconds> waits;
        if (!waitFor([&] { return backend->server().connectionCount() == 1; }))
            return waits;
        backend->server().dropAllConnections();
        // Waits for the server to lose the connection as well, so that the next round cannot take
        // the old one for the new.
        if (!waitFor([&] { return backend->server().connectionCount() == 0 && !timers->pending(0ms, 20s).empty(); }))
            return waits;
        // Read before firing, since a fired timer is no longer pending.
        waits = timers->pending(0ms, 20s);
        timers->fire(0ms, 20s);
        return waits;
    };
    using Waits = std::vector<std::chrono::milliseconds>;
    // At once, within the jitter window (half of it, as the random source says 0.5).
    backend->server().setStalled(true);
    EXPECT_EQ(cutAndRetry(), Waits{50ms});
    // Retries that reach a server that answers nothing have not caught up: the waits grow. (The
    // server answers again only once the last of them is cut: it runs on a thread of its own, and
    // would otherwise race the cut with its answer.)
    EXPECT_EQ(cutAndRetry(), Waits{1000ms});
    // Each failed retry doubles the wait: 1000, 2000, then 4000 ms.
    EXPECT_EQ(cutAndRetry(), Waits{2000ms});
    EXPECT_EQ(cutAndRetry(), Waits{4000ms});
    backend->server().setStalled(false);
    // That retry caught up (a query added after it has its value): the next cut is retried at
    // once again.
    Recorder later;
    auto probe = recordAccounts(*client, later);
    ASSERT_TRUE(waitFor([&] { return later.values.size() == 1; }));
    EXPECT_EQ(cutAndRetry(), Waits{50ms});
    // Counts the connections that the server answered: the sign-in, the one that caught up after
    // the stall and the last. The three that were cut during the stall are not included.
    EXPECT_TRUE(waitFor([&] { return backend->server().connectsReceived() == 3; }));
}

TEST_F(RealtimeClientTest, BadServerMessagesReconnectWithGrowingBackoff)
{
    auto client = makeClient();
    signIn(*client);
    // Three different breaches: text that is not JSON, a transition that starts from query set 9
    // although this client has made no query, and a lone chunk of a two-part message.
    const std::vector<QString> frames = {
        QStringLiteral("not json at all"),
        QStringLiteral(R"({"type":"Transition","startVersion":{"querySet":9,"ts":"AAAAAAAAAAA=","identity":0},)"
                       R"("endVersion":{"querySet":9,"ts":"AQAAAAAAAAA=","identity":0},"modifications":[]})"),
        QStringLiteral(R"({"type":"TransitionChunk","chunk":"x","partNumber":1,"totalParts":2,"transitionId":"t"})"),
    };
    // Each fault waits twice as long as the one before, however quickly the server answers; a
    // server that broke the protocol is not retried at once.
    std::chrono::milliseconds expected = 1000ms;
    for (const auto &frame : frames) {
        const int connects = backend->server().connectsReceived();
        // Waits for a single connection, so the frame goes to the current one and not to one that
        // is still closing.
        ASSERT_TRUE(waitFor([&] { return backend->server().connectionCount() == 1; }));
        backend->server().sendRawFrame(frame);
        ASSERT_TRUE(waitFor([&] { return !timers->pending(1ms, 20s).empty(); })) << frame.toStdString();
        EXPECT_EQ(timers->pending(1ms, 20s), std::vector<std::chrono::milliseconds>{expected}) << frame.toStdString();
        ASSERT_TRUE(reconnect());
        ASSERT_TRUE(waitFor([&] { return backend->server().connectsReceived() == connects + 1; }));
        ASSERT_TRUE(waitFor([&] { return client->currentAuthState().kind == AuthState::Kind::Authenticated; }));
        // Signing in again does not reset the wait: each round ends authenticated, yet the next
        // one expects 2000 and then 4000 ms.
        expected *= 2;
    }
}

TEST_F(RealtimeClientTest, OversizedMessagesAreRefusedInBothDirections)
{
    auto client = makeClient();
    signIn(*client);
    // Too large to send: refused by the client itself, no connection is harmed.
    const std::string huge(9 * 1024 * 1024, 'x');
    std::optional<Expected<std::string, ClientError>> result;
    client->mutation("transactions:updateTransaction", R"({"transactionId":"a","note":")" + huge + "\"}", client.get(),
                     [&](Expected<std::string, ClientError> r) { result = std::move(r); });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error().kind, ClientError::Kind::Internal);
    // Still the connection of the sign-in, so the refusal cost no reconnect.
    EXPECT_EQ(backend->server().connectsReceived(), 1);

    // Too large to receive: the client drops the connection and backs off like for a server fault.
    ClientOptions small;
    small.timers = timers;
    small.random = [] { return 0.5; };
    // Small enough that the page of 300 transactions exceeds it.
    small.maxIncomingMessageBytes = 16 * 1024;
    RealtimeClient limited(backend->deploymentUrl(), auth, small);
    limited.loginFromCache();
    Recorder rec;
    auto sub = limited.subscribe<QJsonValue>("transactions:getTransactions", pageArgs(300), jsonDecoder(), &rec,
                                             [&](Expected<QJsonValue, ClientError> v) { rec.values.push_back(*v); });
    // About 1000 ms is the wait after a server fault; a plain cut would be retried after 50 ms.
    // The first client shares these timers, so the size of 1 also shows that it has none in this
    // range.
    ASSERT_TRUE(waitFor([&] { return timers->pending(900ms, 1100ms).size() == 1; }));
    EXPECT_TRUE(rec.values.empty());
}

TEST_F(RealtimeClientTest, StreamsDeliverOnTheMainThreadThroughReceiveOnMain)
{
    auto client = makeClient();
    std::vector<AuthState::Kind> states;
    // Subscribed before the sign-in. The stream begins with the current state, which is why
    // Unauthenticated leads the list.
    auto authToken = client->authState().subscribe([&](AuthState s) { states.push_back(s.kind); });
    signIn(*client);
    EXPECT_EQ(states, (std::vector<AuthState::Kind>{AuthState::Kind::Unauthenticated, AuthState::Kind::Loading,
                                                    AuthState::Kind::Authenticated}));

    std::vector<QJsonValue> values;
    // Filled only if the stream ends; the last check uses it to show that a cancel is not reported
    // as a completion.
    std::optional<rx::Completion<ClientError>> end;
    bool onMain = true;
    auto token = client->subscribe<QJsonValue>("transactions:getTransactions", pageArgs(2), jsonDecoder())
                     .receiveOnMain()
                     .subscribe(
                         [&](QJsonValue v) {
                             // Once false it stays false, so a single delivery on another thread
                             // is enough to fail the check.
                             onMain = onMain && QThread::currentThread() == qApp->thread();
                             values.push_back(v);
                         },
                         [&](rx::Completion<ClientError> c) { end = c; });
    ASSERT_TRUE(waitFor([&] { return values.size() == 1; }));

    std::optional<std::string> result;
    auto call = client->mutation("transactions:updateTransaction",
                                 R"({"transactionId":")" + firstTransactionId() + R"(","note":"streamed"})")
                    .receiveOnMain()
                    .subscribe([&](std::string r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    // Results are handed over as JSON text, here the four characters null.
    EXPECT_EQ(*result, "null");
    // Both streams hop to the main thread separately, and the order of value before result has to
    // survive that.
    EXPECT_EQ(values.size(), 2u); // the new value came first
    EXPECT_TRUE(onMain);
    token.cancel();
    EXPECT_TRUE(waitFor([&] { return backend->server().activeQueryCount() == 0; }));
    EXPECT_FALSE(end);
}
