#include "../realtime/BenchLoopback.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

using namespace fenlark;
using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

using bench::ensureApp;
using bench::FixedToken;

const QString kUser = u"user_bench"_s;
const std::string kPage = R"({"paginationOpts":{"numItems":25,"cursor":null}})";

// A data folder with a database of the demo household at a size: the demo (one family, one
// year, some 500 transactions) or about 100,000 transactions (20 families over 10 years).
struct Folder {
    QTemporaryDir dir;
    QString newestTransaction;

    explicit Folder(long transactions)
    {
        LocalBackend::Options options = optionsFor(dir.path());
        options.demoSize = transactions > 1000 ? 20 : 1;
        options.demoYears = transactions > 1000 ? 10 : 1;
        LocalBackend backend(options);
        backend.start();
        backend.server().write([&] {
            auto &db = backend.store();
            const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
        });
        const auto page = backend.store().page(DocumentQuery::from(u"transactions"_s)
                                                   .inHousehold(backend.store().documents(u"households"_s).first().value(u"_id"_s).toString()),
                                               1);
        newestTransaction = page.rows.first().value(u"_id"_s).toString();
    }

    static LocalBackend::Options optionsFor(const QString &path)
    {
        LocalBackend::Options options;
        options.dataFolder = path;
        options.clock = std::make_shared<platform::ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(12, 0)), platform::ManualClock::Motion::Running);
        return options;
    }
    LocalBackend::Options options() const { return optionsFor(dir.path()); }
};

const Folder &folder(long transactions)
{
    ensureApp();
    static std::map<long, std::unique_ptr<Folder>> folders;
    auto &f = folders[transactions];
    if (!f)
        f = std::make_unique<Folder>(transactions);
    return *f;
}

std::unique_ptr<realtime::RealtimeClient> signedIn(LocalBackend &backend)
{
    auto auth = std::make_shared<FixedToken>();
    auth->token = backend.tokens().issue(kUser, u"convex"_s, 3600).toStdString();
    auto client = std::make_unique<realtime::RealtimeClient>(backend.deploymentUrl(), auth);
    client->loginFromCache();
    if (!QTest::qWaitFor([&] { return client->currentAuthState().kind == realtime::AuthState::Kind::Authenticated; }, 20000))
        return nullptr;
    return client;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A member's client with its 25-row page live, as the app keeps it.
struct LivePage {
    LocalBackend backend;
    std::unique_ptr<realtime::RealtimeClient> client;
    QObject context;
    int values = 0;
    realtime::RealtimeClient::Subscription page;

    explicit LivePage(const Folder &f)
        : backend(f.options())
    {
        // A committed write that no query reads: the floor of a write's round trip (protocol,
        // commit, the disk's flush).
        backend.functions().add(u"bench:touch"_s, callerMutation({}, [](CallContext &ctx, const QJsonObject &) -> FunctionResult {
            ctx.db.insert(u"benchTouches"_s, {});
            return QJsonValue(QJsonValue::Null);
        }));
    }

    bool start()
    {
        if (!backend.start() || !(client = signedIn(backend)))
            return false;
        page = client->subscribe<std::size_t>(
            "transactions:getTransactions", kPage, [](std::string_view json) -> Expected<std::size_t, std::string> { return json.size(); },
            &context, [this](Expected<std::size_t, realtime::ClientError>) { ++values; });
        return QTest::qWaitFor([&] { return values == 1; }, 20000);
    }

    // One call and its answer; a mutation's includes its re-pushed page.
    void call(const std::string &name, const std::string &args, bool repushes)
    {
        const int before = values;
        bool done = false;
        client->mutation(name, args, &context, [&](Expected<std::string, realtime::ClientError>) { done = true; });
        waitUntil([&] { return done && (!repushes || values > before); });
    }

    // An edit of the newest transaction, never the same twice (an equal value is not re-sent).
    static std::string edit(const Folder &f)
    {
        static int n = 0;
        return R"({"transactionId":")" + f.newestTransaction.toStdString() + R"(","note":"n)" + std::to_string(++n) + "\"}";
    }
};

// The benchmark's household with a member's page live; none (the benchmark skipped) when it
// did not come up.
std::unique_ptr<LivePage> livePage(benchmark::State &state, const Folder &f)
{
    auto live = std::make_unique<LivePage>(f);
    if (!live->start()) {
        state.SkipWithError("the client did not get its page");
        return nullptr;
    }
    return live;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs `work` `n` times; the mean in seconds.
double meanOf(int n, const std::function<void()> &work)
{
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

void skip(benchmark::State &state, const char *why) { state.SkipWithError(why); }

} // namespace

// A mutation's round trip over loopback with the re-pushed 25-row page, against a floor of the
// round trip of a committed write that no query reads (protocol, commit and the disk's flush),
// the calls back to back (gap 0) or 20 ms apart, as a person's edits come, and beside the same
// edit with no query live (what the write alone costs); each figure is the median of its calls.
static void BM_MutationRoundTripWithRepushedPage(benchmark::State &state)
{
    const Folder &f = folder(state.range(0));
    const auto gap = std::chrono::milliseconds(state.range(1));
    const auto started = livePage(state, f);
    if (!started)
        return;
    LivePage &live = *started;
    const auto timed = [&](const std::function<void()> &call) {
        if (gap.count() > 0)
            QTest::qWait(int(gap.count()));
        const auto start = Clock::now();
        call();
        return secondsOf(Clock::now() - start);
    };
    std::vector<double> floors, trips;
    for (int i = 0; i < 50; ++i)
        floors.push_back(timed([&] { live.call("bench:touch", "{}", false); }));
    for (auto _ : state) {
        const double trip = timed([&] { live.call("transactions:updateTransaction", LivePage::edit(f), true); });
        state.SetIterationTime(trip);
        trips.push_back(trip);
    }
    // The same edits with no query live: what the write itself costs, its commit and flush.
    live.page.cancel();
    std::vector<double> edits;
    for (int i = 0; i < 50; ++i)
        edits.push_back(timed([&] { live.call("transactions:updateTransaction", LivePage::edit(f), false); }));
    const auto median = [](std::vector<double> &values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double floor = median(floors), trip = median(trips), edit = median(edits);
    state.counters["median_us"] = trip * 1e6;
    state.counters["floor_us"] = floor * 1e6;
    state.counters["x_floor"] = trip / floor;
    state.counters["edit_alone_us"] = edit * 1e6;
    state.counters["x_edit_alone"] = trip / edit;
}
BENCHMARK(BM_MutationRoundTripWithRepushedPage)
    ->ArgsProduct({{500, 100000}, {0, 20}})
    ->ArgNames({"rows", "gap_ms"})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// The first page of the history as the server runs it (one read transaction, reads recorded),
// against the same page of the demo household.
static void BM_PageQuery(benchmark::State &state)
{
    ensureApp();
    const auto open = [](const Folder &f) {
        auto backend = std::make_unique<LocalBackend>(f.options());
        return backend->start() ? std::move(backend) : nullptr;
    };
    // One backend per database: the demo's own run is its floor.
    auto backend = open(folder(state.range(0)));
    auto other = state.range(0) == 500 ? nullptr : open(folder(500));
    LocalBackend *demo = other ? other.get() : backend.get();
    if (!backend || !demo)
        return skip(state, "a backend did not start");
    const auto run = [](LocalBackend &b) {
        CallContext ctx{b.store(), b.tokens(), Identity{kUser, 0}, {}, {}, 0};
        ReadSet reads;
        const LocalDocumentStore::ReadScope scope(b.store(), reads);
        // As the server answers: the text that goes over the wire.
        auto page = b.functions().callText(FunctionKind::Query, u"transactions:getTransactions"_s, kPage, ctx);
        benchmark::DoNotOptimize(page);
    };
    const double floor = meanOf(200, [&] { run(*demo); });
    const auto start = Clock::now();
    for (auto _ : state)
        run(*backend);
    state.counters["x_demo"] = secondsOf(Clock::now() - start) / double(state.iterations()) / floor;
}
BENCHMARK(BM_PageQuery)->Arg(500)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A page of the history search as the server runs it, for a text many rows hold ("fresh": a
// grocer's rows), for one no row holds, which walks the whole history, and for a tag's name,
// which reads the household's documents; against the first page of the history itself.
static void BM_SearchPageQuery(benchmark::State &state)
{
    ensureApp();
    LocalBackend backend(folder(state.range(0)).options());
    if (!backend.start())
        return skip(state, "the backend did not start");
    const auto run = [&](const char *name, const std::string &args) {
        CallContext ctx{backend.store(), backend.tokens(), Identity{kUser, 0}, {}, {}, 0};
        ReadSet reads;
        const LocalDocumentStore::ReadScope scope(backend.store(), reads);
        auto page = backend.functions().callText(FunctionKind::Query, QString::fromLatin1(name), args, ctx);
        benchmark::DoNotOptimize(page);
    };
    const char *const terms[] = {R"({"searchTerm":"no such shop"})", R"({"searchTerm":"fresh"})", R"({"searchTerm":"vacation"})"};
    const std::string term = terms[state.range(1)];
    const double floor = meanOf(50, [&] { run("transactions:getTransactions", kPage); });
    // The real floor: the page's rows (its 200 and the one that tells whether more follow) by
    // plain SQL through the index the search reads them by, bodies and all: the text index newest
    // first for the word, the tags' for the tag, the text index's empty answer for no match.
    LocalDocumentStore &store = backend.store();
    const QString household = store.documents(u"households"_s).first().value(u"_id"_s).toString();
    QString vacation;
    for (const auto &t : store.select(DocumentQuery::from(u"tags"_s).inHousehold(household)))
        if (t.value(u"name"_s).toString() == u"Vacation"_s)
            vacation = t.value(u"_id"_s).toString();
    const char *const floors[] = {
        "SELECT count(*) FROM document_text WHERE document_text MATCH '\"no such shop\"' AND ?1 = ?1",
        "SELECT d.body FROM document_text t CROSS JOIN documents d ON d.rowid = (t.rowid & 4294967295) WHERE t.document_text MATCH "
        "'\"fresh\"' AND d.tbl = 'transactions' AND d.household = ?1 ORDER BY t.rowid DESC LIMIT 201",
        "SELECT d.body FROM document_tags g CROSS JOIN documents d ON d.rowid = g.doc WHERE g.tag = ?2 AND d.tbl = 'transactions' "
        "AND d.household = ?1 ORDER BY g.day DESC, g.id DESC LIMIT 201",
    };
    const double plain = meanOf(50, [&] {
        qint64 bytes = 0;
        store.withConnection([&](SqliteConnection &db) {
            SqliteStatement &rows = db.cached(floors[state.range(1)]);
            rows.bind(1, household);
            if (state.range(1) == 2)
                rows.bind(2, vacation);
            while (rows.step() == SqliteStatement::Step::Row)
                bytes += rows.bytes(0).size();
            rows.reset();
        });
        benchmark::DoNotOptimize(bytes);
    });
    const auto start = Clock::now();
    for (auto _ : state)
        run("transactions:searchTransactionsPaged", term);
    const double each = secondsOf(Clock::now() - start) / double(state.iterations());
    state.counters["x_page"] = each / floor;
    state.counters["floor_ms"] = plain * 1000;
    state.counters["x_floor"] = each / plain;
}
BENCHMARK(BM_SearchPageQuery)->ArgsProduct({{500, 100000}, {1, 0, 2}})->ArgNames({"rows", "term"})->Unit(benchmark::kMillisecond)->UseRealTime();

// Start and stop of the backend on an existing database, against a floor of what any start on
// it does: the backend made (its function table), a thread started and joined, and the same file
// opened by plain SQL with its schema and version read. Beside it, a backend that opens no file;
// not a floor: it makes the whole schema in memory, which an existing file already has.
static void BM_StartOnExistingDatabase(benchmark::State &state)
{
    ensureApp();
    const Folder &f = folder(state.range(0));
    const QString path = QDir(f.dir.path()).filePath(u"local-backend.db"_s);
    const double floor = meanOf(10, [&] {
        LocalBackend backend(f.options());
        QThread thread;
        thread.start();
        auto db = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite);
        if (db) {
            benchmark::DoNotOptimize((*db)->integer("SELECT count(*) FROM sqlite_schema"));
            benchmark::DoNotOptimize((*db)->integer("PRAGMA user_version"));
        }
        thread.quit();
        thread.wait();
    });
    LocalBackend::Options bare;
    bare.seedDemo = false;
    const double noFile = meanOf(10, [&] {
        LocalBackend backend(bare);
        backend.start();
    });
    const auto start = Clock::now();
    for (auto _ : state) {
        LocalBackend backend(f.options());
        if (!backend.start())
            return skip(state, "the backend did not start");
    }
    const double each = secondsOf(Clock::now() - start) / double(state.iterations());
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = each / floor;
    state.counters["no_file_ms"] = noFile * 1e3;
    state.counters["x_no_file"] = each / noFile;
}
BENCHMARK(BM_StartOnExistingDatabase)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page checks the store can run at open on the database's file, each timed alone on a
// fresh connection: the quick check it runs (every page readable), and the integrity check
// (every index matching its table besides), whose cost decides whether start-up can afford it.
static void BM_OpenCheck(benchmark::State &state)
{
    ensureApp();
    const QString path = QDir(folder(state.range(0)).dir.path()).filePath(u"local-backend.db"_s);
    const char *const checks[] = {"PRAGMA quick_check(1)", "PRAGMA integrity_check(1)"};
    for (auto _ : state) {
        auto db = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite);
        if (!db)
            return skip(state, "the database did not open");
        (*db)->exec("PRAGMA cache_size = -65536");
        if ((*db)->text(checks[state.range(1)]) != u"ok"_s)
            return skip(state, "the check did not pass");
    }
}
BENCHMARK(BM_OpenCheck)->ArgsProduct({{100000}, {0, 1}})->ArgNames({"rows", "integrity"})->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest time the caller's (window's) thread is held up while a client makes 200
// mutations with its page live: the largest lateness of a 1 ms timer on that thread, against
// the same measure while nothing runs (what the machine itself adds). The 99th percentile
// shows the usual turn where the machine is busy with other work.
static void BM_LongestWindowThreadBlockDuring200Mutations(benchmark::State &state)
{
    const Folder &f = folder(state.range(0));
    const auto started = livePage(state, f);
    if (!started)
        return;
    LivePage &live = *started;
    struct Lateness {
        double longest = 0, p99 = 0;
    };
    const auto measure = [](const std::function<bool()> &running) {
        QElapsedTimer clock;
        qint64 last = 0;
        std::vector<qint64> late;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            late.push_back(std::max<qint64>(0, now - last - 1'000'000));
            last = now;
        });
        clock.start();
        tick.start();
        waitUntil([&] { return !running(); });
        std::sort(late.begin(), late.end());
        return late.empty() ? Lateness{} : Lateness{double(late.back()) / 1e6, double(late[late.size() * 99 / 100]) / 1e6};
    };
    Lateness busy, idle;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < 200; ++i)
            live.client->mutation("transactions:updateTransaction", LivePage::edit(f), &live.context,
                                  [&](Expected<std::string, realtime::ClientError>) { ++done; });
        const auto started = Clock::now();
        const Lateness b = measure([&] { return done < 200; });
        const auto spent = Clock::now() - started;
        const Lateness i = measure([&] { return Clock::now() - started < 2 * spent; });
        busy = {std::max(busy.longest, b.longest), std::max(busy.p99, b.p99)};
        idle = {std::max(idle.longest, i.longest), std::max(idle.p99, i.p99)};
    }
    state.counters["longest_block_ms"] = busy.longest;
    state.counters["p99_block_ms"] = busy.p99;
    state.counters["idle_longest_ms"] = idle.longest;
    state.counters["idle_p99_ms"] = idle.p99;
}
BENCHMARK(BM_LongestWindowThreadBlockDuring200Mutations)->Arg(500)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A mutation's round trip while 50 other clients keep queries live that it does not touch,
// against the round trip with none of them: only what the commit wrote runs again.
static void BM_MutationRoundTripWith50OtherSubscribers(benchmark::State &state)
{
    const Folder &f = folder(state.range(0));
    const auto started = livePage(state, f);
    if (!started)
        return;
    LivePage &live = *started;
    const double floor = meanOf(50, [&] { live.call("transactions:updateTransaction", LivePage::edit(f), true); });
    const std::vector<std::pair<std::string, std::string>> others = {
        {"categories:getCategories", "{}"},
        {"categories:getCategoryGroups", "{}"},
        {"tags:getTags", "{}"},
        {"budgets:getBudgetsForMonth", R"({"month":"2025-03"})"},
        {"savingsGoals:getSavingsGoals", "{}"},
    };
    std::vector<std::unique_ptr<realtime::RealtimeClient>> subscribers;
    std::vector<realtime::RealtimeClient::Subscription> subscriptions;
    int first = 0;
    for (int i = 0; i < 50; ++i) {
        auto client = signedIn(live.backend);
        if (!client)
            return skip(state, "a subscriber did not sign in");
        const auto &[name, args] = others[std::size_t(i) % others.size()];
        subscriptions.push_back(client->subscribe<std::size_t>(
            name, args, [](std::string_view json) -> Expected<std::size_t, std::string> { return json.size(); }, &live.context,
            [&](Expected<std::size_t, realtime::ClientError>) { ++first; }));
        subscribers.push_back(std::move(client));
    }
    if (!QTest::qWaitFor([&] { return first >= 50; }, 30000))
        return skip(state, "the subscribers did not get their values");
    const int runsBefore = live.backend.server().queryRuns();
    const auto start = Clock::now();
    for (auto _ : state)
        live.call("transactions:updateTransaction", LivePage::edit(f), true);
    const double mean = secondsOf(Clock::now() - start) / double(state.iterations());
    state.counters["runs_per_commit"] = double(live.backend.server().queryRuns() - runsBefore) / double(state.iterations());
    state.counters["x_no_subscribers"] = mean / floor;
    subscriptions.clear();
    subscribers.clear();
}
BENCHMARK(BM_MutationRoundTripWith50OtherSubscribers)->Arg(500)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

namespace {

// A data folder with the demo household of the generator's `size` over ten years: size 2 is
// about 10,000 transactions, 20 about 100,000 and 200 about 1,000,000.
struct GrownFolder {
    QTemporaryDir dir;
    std::unique_ptr<LocalBackend> backend;
    qint64 rows = 0;

    explicit GrownFolder(int size)
    {
        LocalBackend::Options options = Folder::optionsFor(dir.path());
        options.demoSize = size;
        options.demoYears = 10;
        backend = std::make_unique<LocalBackend>(options);
        if (!backend->start()) {
            backend.reset();
            return;
        }
        backend->server().write([&] {
            auto &db = backend->store();
            const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
            rows = db.count(DocumentQuery::from(u"transactions"_s).inHousehold(household));
        });
    }
};

GrownFolder &grownFolder(int size)
{
    ensureApp();
    static std::map<int, std::unique_ptr<GrownFolder>> folders;
    auto it = folders.find(size);
    if (it == folders.end()) {
        folders.clear(); // one at a time: the largest is a gigabyte
        it = folders.emplace(size, std::make_unique<GrownFolder>(size)).first;
    }
    return *it->second;
}

} // namespace

// How the feed's first page, the net worth of the whole history and the month's analytics grow
// with the history: at about 10,000, 100,000 and 1,000,000 transactions, each as the server runs
// it (one read transaction, reads recorded). Run the sizes in order, so each folder is made once.
static void BM_GrowthWithTheHistory(benchmark::State &state)
{
    GrownFolder &f = grownFolder(int(state.range(0)));
    if (!f.backend)
        return skip(state, "the backend did not start");
    const char *const calls[][2] = {
        {"transactions:getTransactions", R"({"paginationOpts":{"numItems":25,"cursor":null}})"},
        {"netWorthHistory:getNetWorthHistory", R"({"range":"ALL","asOf":"2025-03-15"})"},
        {"analytics:getAnalyticsDashboard", R"({"month":"2025-03","historyMonths":10,"trendMonths":8,"asOfDay":15})"},
    };
    const auto &[name, args] = calls[state.range(1)];
    LocalBackend &b = *f.backend;
    for (auto _ : state) {
        CallContext ctx{b.store(), b.tokens(), Identity{kUser, 0}, {}, {}, QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()};
        ReadSet reads;
        const LocalDocumentStore::ReadScope scope(b.store(), reads);
        auto result = b.functions().call(FunctionKind::Query, QString::fromLatin1(name), args, ctx);
        if (!result)
            return skip(state, "the call was refused");
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(f.rows);
}
// Size by size, every call at one size before the next: ArgsProduct turns the first argument
// fastest, which would make each folder anew for every call.
BENCHMARK(BM_GrowthWithTheHistory)
    ->Apply([](benchmark::internal::Benchmark *b) {
        for (const int size : {2, 20, 200})
            for (const int call : {0, 1, 2})
                b->Args({size, call});
    })
    ->ArgNames({"size", "call"})
    ->Unit(benchmark::kMillisecond);
