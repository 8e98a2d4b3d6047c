/*
 * Measures the realtime client against a local backend in the same process: a mutation with its
 * re-pushed query, the decoding of a large page without any socket, and a reconnect compared with
 * fresh connects. Each benchmark first makes the Qt application and then a Household, which starts
 * the backend and provides a user and a transaction to edit. The two network benchmarks issue a
 * token for that user, hand it to the client through FixedToken, and then run the event loop until
 * callbacks have changed the local counters and flags they wait on. decodePage is the decoder for
 * both the live subscriptions and the offline page.
 */
#include "BenchLoopback.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SyncCodec.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTest>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace fenlark;
using namespace fenlark::realtime;

namespace {

using bench::ensureApp;
using bench::FixedToken;

// A started backend with the two ids the benchmarks need: the user that tokens are issued for, and
// the transaction that mutations edit.
struct Household {
    std::unique_ptr<localbackend::LocalBackend> backend;
    QString userId;
    std::string firstTransaction;

    explicit Household(int size)
    {
        localbackend::LocalBackend::Options options;
        options.demoSize = size;
        // The backend's clock is set to noon on 15 March 2025, not to the day of the run.
        options.clock = std::make_shared<platform::ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(12, 0)), platform::ManualClock::Motion::Running);
        backend = std::make_unique<localbackend::LocalBackend>(options);
        backend->start();
        // The membership row needs the id that the first insert returns, so the user goes in
        // first. Nothing here inserts a household, so start() must already have left at least one
        // for first() to be valid.
        backend->server().write([&] {
            auto &db = backend->store();
            userId = db.insert(QStringLiteral("users"), {});
            db.insert(QStringLiteral("members"),
                      {{QStringLiteral("householdId"), db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id"))},
                       {QStringLiteral("userId"), userId},
                       {QStringLiteral("role"), QStringLiteral("owner")}});
        });
        // The newest transaction: its change shows in the first page.
        auto txns = backend->store().documents(QStringLiteral("transactions"));
        // Dates are compared first and ids break ties, so equal dates still give one definite
        // winner. Both compare as text, which matches calendar order for dates written like
        // 2025-03-14.
        const auto newest = std::max_element(txns.begin(), txns.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return std::make_pair(a.value(QStringLiteral("date")).toString(), a.value(QStringLiteral("_id")).toString())
                < std::make_pair(b.value(QStringLiteral("date")).toString(), b.value(QStringLiteral("_id")).toString());
        });
        // Needs at least one transaction: for an empty list max_element returns the end iterator,
        // which must not be dereferenced.
        firstTransaction = newest->value(QStringLiteral("_id")).toString().toStdString();
    }
};

// Walks every field of every row, as a record decoder must.
Expected<std::size_t, std::string> decodePage(std::string_view json)
{
    // One parser per thread keeps its buffers from call to call. Elements and string views point
    // into it and last only until its next parse, so nothing but the count leaves this function.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(json.data(), json.size()).get(root))
        return Unexpected(std::string("malformed"));
    simdjson::dom::array rows;
    // The lookup carries its error along, so a root that is no object, a missing "page" and a
    // "page" that is no array all end here.
    if (root["page"].get_array().get(rows))
        return Unexpected(std::string("no page"));
    std::size_t fields = 0;
    for (simdjson::dom::element row : rows) {
        simdjson::dom::object obj;
        if (row.get_object().get(obj))
            return Unexpected(std::string("row is not an object"));
        for (auto field : obj) {
            std::string_view s;
            double d;
            // get() returns an error code that is zero on success, so the negation means the value
            // was read. Strings, numbers, objects, arrays and booleans count one each, and null
            // counts nothing. Nested values are not entered: {"a":"x","b":2,"c":null,"d":[1,2]}
            // gives 3.
            if (!field.value.get_string().get(s) || !field.value.get_double().get(d) || field.value.is_object()
                || field.value.is_array() || field.value.is_bool())
                ++fields;
        }
    }
    return fields;
}

} // namespace

// A mutation's round trip over loopback, until its result and the re-pushed query value are in.
static void BM_MutationRoundTripWithRepushedValue(benchmark::State &state)
{
    ensureApp();
    Household household(1);
    auto auth = std::make_shared<FixedToken>();
    auth->token = household.backend->tokens().issue(household.userId, QStringLiteral("convex"), 3600).toStdString();
    RealtimeClient client(household.backend->deploymentUrl(), auth);
    client.loginFromCache();
    // qWaitFor runs the event loop while it waits, which lets the sign-in proceed, and returns
    // false after 10 seconds.
    if (!QTest::qWaitFor([&] { return client.currentAuthState().kind == AuthState::Kind::Authenticated; }, 10000)) {
        state.SkipWithError("the client did not authenticate");
        return;
    }
    QObject context;
    int values = 0;
    auto sub = client.subscribe<std::size_t>("transactions:getTransactions",
                                             R"({"paginationOpts":{"numItems":25,"cursor":null}})", decodePage, &context,
                                             [&](Expected<std::size_t, ClientError>) { ++values; });
    // The first value must be in before timing starts, or it could be mistaken for the push caused
    // by the first mutation. The callback counts every delivery, errors included.
    if (!QTest::qWaitFor([&] { return values == 1; }, 10000)) {
        state.SkipWithError("the first page did not arrive");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // Taken before the mutation is sent, so that a push arriving ahead of the mutation's own
        // result still counts.
        const int before = values;
        bool done = false;
        // The note differs each time (n1, n2, n3), so every mutation really changes the row and
        // with it the subscribed page.
        client.mutation("transactions:updateTransaction",
                        R"({"transactionId":")" + household.firstTransaction + R"(","note":"n)" + std::to_string(++i) + "\"}",
                        &context, [&](Expected<std::string, ClientError>) { done = true; });
        // The result and the new value may come in either order, and the iteration ends only when
        // both are there.
        while (!(done && values > before))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
// Wall time is used because much of a round trip is spent waiting, which CPU time would not show.
BENCHMARK(BM_MutationRoundTripWithRepushedValue)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the client does with a 300-row transaction page: read the Transition and decode the value.
static void BM_DecodeTransactionPageOf300Rows(benchmark::State &state)
{
    ensureApp();
    Household household(1);
    localbackend::CallContext ctx{household.backend->store(), household.backend->tokens(),
                                  localbackend::Identity{household.userId, 0}, {}, {}, 0};
    auto page = household.backend->functions().call(localbackend::FunctionKind::Query, QStringLiteral("transactions:getTransactions"),
                                                    R"({"paginationOpts":{"numItems":300,"cursor":null}})", ctx);
    const std::string value = QJsonDocument(page->toObject()).toJson(QJsonDocument::Compact).toStdString();
    // The message is encoded once, outside the timed loop, and holds exactly one modification,
    // which is why the loop can read modifications[0].
    const std::string message = sync::encode(sync::ServerMessage(
        sync::Transition{{1, 1, 1}, {1, 2, 1}, {sync::QueryUpdated{0, value, {}, std::nullopt}}}));
    for (auto _ : state) {
        auto parsed = sync::parseServerMessage(message);
        const auto &update = std::get<sync::QueryUpdated>(std::get<sync::Transition>(*parsed).modifications[0]);
        auto rows = decodePage(update.valueJson);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 300);
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.size()));
}
BENCHMARK(BM_DecodeTransactionPageOf300Rows)->Unit(benchmark::kMicrosecond);

namespace {

// Nearest-rank percentile, so the result is always one of the samples. With 20 samples and p =
// 0.95 the rank is 19, index 18 after sorting. The samples are taken by value because sorting
// reorders them. They must not be empty, and p must be above 0.
double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const auto index = std::size_t(std::ceil(p * double(samples.size()))) - 1;
    return samples[std::min(index, samples.size() - 1)];
}

// Runs the event loop until `done`; false when it did not happen within ten seconds.
bool spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the time limit, so one that already holds returns true
    // without running any events.
    while (!done()) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace

// Reconnecting after the server cut the connection, over loopback, against a fresh connect in
// the same run: each iteration is one cut, timed until the client's socket is connected again.
// The counters give the 95th percentiles in milliseconds and their ratio.
static void BM_ReconnectAfterCutAgainstAFreshConnect(benchmark::State &state)
{
    ensureApp();
    Household household(1);
    household.backend->server().setPingInterval(3600 * 1000);
    auto auth = std::make_shared<FixedToken>();
    auth->token = household.backend->tokens().issue(household.userId, QStringLiteral("convex"), 3600).toStdString();
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };

    std::vector<double> fresh;
    for (int i = 0; i < 20; ++i) {
        // The clock starts before the constructor, so the cost of building the client is part of
        // the sample. These clients never log in, which keeps authentication out of the baseline.
        const auto start = Clock::now();
        RealtimeClient client(household.backend->deploymentUrl(), auth);
        if (!spinUntil([&] { return client.currentWebSocketState() == WebSocketState::Connected; })) {
            state.SkipWithError("a fresh client did not connect");
            return;
        }
        fresh.push_back(ms(Clock::now() - start));
    }

    RealtimeClient client(household.backend->deploymentUrl(), auth);
    int connected = 0;
    QObject::connect(&client, &RealtimeClient::webSocketStateChanged, [&](WebSocketState s) {
        connected += s == WebSocketState::Connected ? 1 : 0;
    });
    client.loginFromCache();
    QObject context;
    int values = 0;
    auto sub = client.subscribe<std::size_t>("transactions:getTransactions",
                                             R"({"paginationOpts":{"numItems":25,"cursor":null}})", decodePage, &context,
                                             [&](Expected<std::size_t, ClientError>) { ++values; });
    if (!spinUntil([&] { return values == 1 && client.currentAuthState().kind == AuthState::Kind::Authenticated; })) {
        state.SkipWithError("the client did not sign in");
        return;
    }
    std::vector<double> reconnects;
    for (auto _ : state) {
        // Each cut hits a connection that has caught up, as after a real outage.
        spinUntil([&] { return household.backend->server().connectionCount() == 1; });
        // A count of arrivals is compared, not the current state: just after the cut the client
        // may still report Connected, and that would end the wait too early.
        const int before = connected;
        const auto start = Clock::now();
        household.backend->server().dropAllConnections();
        if (!spinUntil([&] { return connected > before; })) {
            state.SkipWithError("the client did not reconnect");
            return;
        }
        // The sample is closed before the catch-up mutation below. That mutation does count in the
        // benchmark's own iteration time, so the counters are the figures for reconnecting alone.
        reconnects.push_back(ms(Clock::now() - start));
        // Caught up again: a mutation's answer comes after the restart's Transition.
        bool done = false;
        client.mutation("transactions:updateTransaction",
                        R"({"transactionId":")" + household.firstTransaction + R"(","note":"cut )"
                            + std::to_string(reconnects.size()) + "\"}",
                        &context, [&](Expected<std::string, ClientError>) { done = true; });
        spinUntil([&] { return done; });
    }
    const double freshP95 = percentile(fresh, 0.95);
    const double reconnectP95 = percentile(reconnects, 0.95);
    state.counters["fresh_connect_p95_ms"] = freshP95;
    state.counters["reconnect_p50_ms"] = percentile(reconnects, 0.5);
    state.counters["reconnect_p95_ms"] = reconnectP95;
    // Above 1 means reconnecting is slower: 30 ms against 20 ms gives 1.5.
    state.counters["reconnect_to_fresh_p95"] = reconnectP95 / freshP95;
}
// The fixed 40 iterations give 40 samples, so p95 is the 38th smallest and p50 the 20th.
BENCHMARK(BM_ReconnectAfterCutAgainstAFreshConnect)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
