// The rules editor's backend on the generator's 100,000-transaction household (size 23 over ten
// years) beside a one-year household of the same size: a rule's preview, which looks at the
// newest 5,000 transactions whatever the history; and a saved rule's refile run over 20,000
// matching transactions, batch by batch on its own (each batch one transaction, timed from its
// start to its commit), then as the app lives through it: the backend on its thread, the facade
// signed in with every app-wide data set live on this thread, the window's, timed from the save
// to the run's "done", beside the longest time this thread could not have taken input.
//
// Run it under `taskset -c 0` for the figures of one core (the live one under `taskset -c 0,1`:
// the backend's, the client's and the window's threads then share two cores). With
// FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf record --control=fifo:<path> -D -1),
// recording runs only while a run does.
#include "LiveBench.h"
#include "LiveMutation.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/inbox/RefileRuns.h"
#include "localbackend/functions/inbox/ReviewRuleFunctions.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace fenlark;
using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::runUntil;
using bench::StallMeter;

const QDate kToday(2025, 3, 15);
const QString kOwner = u"owner"_s;
// The merchant that the refile runs match: the newest 20,000 dining rows are made its own.
const QString kBistro = u"Corner Bistro"_s;
constexpr int kBistroRows = 20000;

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

QHash<QString, QString> categoriesOf(const LocalDocumentStore &db, const QString &household)
{
    QHash<QString, QString> out;
    for (const auto &c : db.select(DocumentQuery::from(u"categories"_s).inHousehold(household)))
        out.insert(c.value(u"name"_s).toString(), c.value(u"_id"_s).toString());
    return out;
}

// The newest `count` dining rows become the bistro's.
void makeBistroRows(LocalDocumentStore &db, const QString &household, const QString &dining)
{
    const auto keys = CategoryLines::rowKeys(db, DocumentQuery::from(u"transactions"_s).inHousehold(household), dining);
    for (std::size_t i = 0; i < keys.size() && i < std::size_t(kBistroRows); ++i)
        db.patch(u"transactions"_s, keys[i].id, {{u"merchantName"_s, kBistro}, {u"description"_s, kBistro}});
}

// A household of size 23 over `years` in a database file, as the app keeps it, with an owner.
struct Household {
    QTemporaryDir dir;
    std::unique_ptr<LocalDocumentStore> file;
    LocalDocumentStore &db;
    TokenAuthority tokens;
    FunctionTable functions;
    QString id;
    QHash<QString, QString> category;
    bool bistro = false;

    static std::unique_ptr<LocalDocumentStore> opened(const QString &path)
    {
        auto store = LocalDocumentStore::open(path);
        if (!store) {
            std::fprintf(stderr, "%s\n", qPrintable(store.error()));
            std::abort();
        }
        return std::move(*store);
    }

    explicit Household(int years)
        : file(opened(dir.filePath(u"household.sqlite"_s)))
        , db(*file)
    {
        registerReviewRuleFunctions(functions);
        db.initialize([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 23;
            options.years = years;
            options.today = kToday;
            id = DemoHouseholdGenerator::generate(db, options);
            db.insert(u"members"_s, {{u"householdId"_s, id}, {u"userId"_s, kOwner}, {u"role"_s, u"owner"_s}});
            return true;
        }, nullptr);
        category = categoriesOf(db, id);
    }

    CallContext context()
    {
        CallContext ctx{db, tokens, Identity{kOwner, 0, id}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        FunctionTable::resolveHousehold(ctx);
        return ctx;
    }

    FunctionResult call(FunctionKind kind, const char *name, const std::string &args)
    {
        CallContext ctx = context();
        return functions.call(kind, QString::fromLatin1(name), args, ctx);
    }
};

Household &household(int years)
{
    static std::map<int, std::unique_ptr<Household>> made;
    auto &h = made[years];
    if (!h)
        h = std::make_unique<Household>(years);
    return *h;
}

// A preview as the editor asks for one, on ten years (arg 10) and on one year (arg 1): a
// merchant rule (arg 0) and a keyword rule (arg 1).
void BM_PreviewRule(benchmark::State &state)
{
    Household &h = household(int(state.range(0)));
    const QJsonObject args = state.range(1) == 0
        ? QJsonObject{{u"matchType"_s, u"merchant"_s}, {u"matchValue"_s, u"Quickfill Gas"_s}, {u"action"_s, u"category"_s},
                      {u"categoryId"_s, h.category.value(u"Transit"_s)}}
        : QJsonObject{{u"matchType"_s, u"keyword"_s}, {u"matchValue"_s, u"market"_s}, {u"action"_s, u"category"_s},
                      {u"categoryId"_s, h.category.value(u"Groceries"_s)}};
    const std::string text = json(args);
    double matches = 0;
    for (auto _ : state) {
        auto result = h.call(FunctionKind::Query, "review:previewRule", text);
        if (!result)
            return state.SkipWithError(result.error().message.toStdString().c_str());
        matches = result->toObject().value(u"matches"_s).toDouble();
        benchmark::DoNotOptimize(result);
    }
    state.counters["matches"] = matches;
}
BENCHMARK(BM_PreviewRule)->Args({10, 0})->Args({1, 0})->Args({10, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

qint64 waitingNs() { return bench::ThreadTimes::now().waiting; }

// A saved bistro rule's run over its 20,000 rows (confirmed ones too), into one category and
// the next time into another, so that every run of every repetition moves them: the save with
// its first batch, then one batch a transaction, as the backend's runner takes them. The time is the run's; the save's hold of the writer and the
// longest of the later batches', each from its start to its commit, and the longest less the
// time this thread waited for a CPU (on a shared machine the scheduler's, not the batch's).
void BM_RefileRunBatches(benchmark::State &state)
{
    Household &h = household(10);
    if (!h.bistro) {
        h.db.transact([&] {
            makeBistroRows(h.db, h.id, h.category.value(u"Dining Out"_s));
            return true;
        });
        h.bistro = true;
    }
    static int runs = 0;
    double longest = 0, longestOwn = 0, saveMs = 0, saveOwnMs = 0, batches = 0, refiled = 0;
    for (auto _ : state) {
        const QString target = h.category.value(runs++ % 2 ? u"Groceries"_s : u"Household"_s);
        const std::string save = json({{u"matchType"_s, u"merchant"_s}, {u"matchValue"_s, kBistro}, {u"action"_s, u"category"_s},
                                       {u"categoryId"_s, target}, {u"applyToHistory"_s, true}});
        bench::profiler("enable\n");
        QElapsedTimer run;
        run.start();
        QString runId;
        batches = 0;
        QElapsedTimer batch;
        batch.start();
        const qint64 waitedBeforeSave = waitingNs();
        h.db.transact([&] {
            auto saved = h.call(FunctionKind::Mutation, "review:createRule", save);
            if (saved)
                runId = saved->toObject().value(u"runId"_s).toString();
            return bool(saved);
        });
        saveMs = std::max(saveMs, msSince(batch));
        saveOwnMs = std::max(saveOwnMs, msSince(batch) - double(waitingNs() - waitedBeforeSave) / 1e6);
        const RunStep step = h.functions.runKind(u"rule"_s);
        if (runId.isEmpty() || !step)
            return state.SkipWithError("the rule was not saved");
        while (h.db.get(kRefileRuns, runId)->value(u"status"_s).toString() == refile::kRunning) {
            batch.restart();
            const qint64 waitedBefore = waitingNs();
            h.db.transact([&] {
                CallContext ctx = h.context();
                QJsonObject current = *h.db.get(kRefileRuns, runId);
                // As the runner takes it, with nothing else waiting for the thread.
                refile::Batch room(h.db.clock(), [] { return false; });
                step(ctx, current, room);
                h.db.replace(kRefileRuns, runId, current);
                return true;
            });
            const double held = msSince(batch);
            longest = std::max(longest, held);
            longestOwn = std::max(longestOwn, held - double(waitingNs() - waitedBefore) / 1e6);
            ++batches;
        }
        state.SetIterationTime(double(run.nsecsElapsed()) / 1e9);
        bench::profiler("disable\n");
        refiled = h.db.get(kRefileRuns, runId)->value(u"refiled"_s).toDouble();
        std::fprintf(stderr, "batches: done in %.0f ms, %.0f batches\n", double(run.nsecsElapsed()) / 1e6, batches + 1);
    }
    state.counters["refiled"] = refiled;
    state.counters["batches"] = batches + 1;
    state.counters["save_ms"] = saveMs;
    state.counters["save_own_ms"] = saveOwnMs;
    state.counters["longest_batch_ms"] = longest;
    state.counters["longest_batch_own_ms"] = longestOwn;
}
BENCHMARK(BM_RefileRunBatches)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- as the app lives through a run ----

LocalBackend::Options liveOptions(const QString &folder)
{
    LocalBackend::Options options;
    options.dataFolder = folder;
    options.demoSize = 23;
    options.demoYears = 10;
    options.clock = std::make_shared<platform::ManualClock>(QDateTime(kToday, QTime(12, 0)), platform::ManualClock::Motion::Running);
    return options;
}

// Five runs, one backend: each saves the bistro rule into another category, with history.
void BM_RefileRunWithTheAppsDataSetsLive(benchmark::State &state)
{
    bench::ensureApp();
    QTemporaryDir dir;
    LocalBackend local(liveOptions(dir.path()));
    if (!local.start())
        return state.SkipWithError("the backend did not start");
    auto &db = local.store();
    const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
    const auto category = categoriesOf(db, household);
    QString userId;
    local.server().write([&] {
        userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
        db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
        makeBistroRows(db, household, category.value(u"Dining Out"_s));
    });

    bench::LiveFacade live(local, userId, kToday, bench::TappedClient::Notes::None);
    auto &client = live.client;
    auto &facade = live.facade;
    // Settled once no live value has come for a second.
    const auto settled = [&] {
        return facade->isConnected() && client->live() > 0 && Clock::now() - client->lastArrival() > std::chrono::seconds(1);
    };
    if (!runUntil(settled, std::chrono::seconds(180)))
        return state.SkipWithError("the data sets did not settle");

    int iteration = 0;
    double response = 0, stall = 0, ownStall = 0, busy = 0, refiled = 0, idleStall = 0, idleOwnStall = 0, idleBusy = 0;
    StallMeter meter;
    for (auto _ : state) {
        const QString target = category.value(iteration++ % 2 ? u"Groceries"_s : u"Household"_s);
        std::optional<std::string> reply;
        std::optional<QString> status;
        QJsonObject last;
        rx::Cancellable watch;
        meter.start();
        bench::profiler("enable\n");
        QElapsedTimer timer;
        timer.start();
        auto call = facade->mutation("review:createRule", backend::BackendArgs()
                                                              .set("matchType", "merchant")
                                                              .set("matchValue", kBistro.toStdString())
                                                              .set("action", "category")
                                                              .set("categoryId", target.toStdString())
                                                              .set("applyToHistory", true))
                        .subscribe([&](std::string r) { reply = std::move(r); }, [](rx::Completion<realtime::ClientError>) {});
        // The run followed live, as the editor's watcher follows it.
        const bool answered = runUntil([&] { return reply.has_value(); }, std::chrono::seconds(30));
        if (!answered)
            return state.SkipWithError("the save did not answer");
        response = msSince(timer);
        const QJsonObject saved = QJsonDocument::fromJson(QByteArray::fromStdString(*reply)).object();
        const std::string runArgs = backend::BackendArgs().set("runId", saved.value(u"runId"_s).toString().toStdString()).toJson();
        watch = client->subscribe("review:getRuleRefileRun", runArgs)
                    .subscribe(
                        [&](std::string value) {
                            // Handled here, on the main thread, as the watcher's values are.
                            QMetaObject::invokeMethod(QCoreApplication::instance(), [&, value] {
                                last = QJsonDocument::fromJson(QByteArray::fromStdString("[" + value + "]")).array().at(0).toObject();
                                status = last.value(u"status"_s).toString();
                            });
                        },
                        [](rx::Completion<realtime::ClientError>) {});
        const bool done = runUntil([&] { return status && *status != refile::kRunning; }, std::chrono::seconds(60));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        bench::profiler("disable\n");
        const StallMeter::Figures run = meter.stop();
        watch.cancel();
        if (!done || *status != refile::kDone)
            return state.SkipWithError("the run did not finish");
        refiled = last.value(u"refiled"_s).toDouble();
        stall = std::max(stall, run.longest);
        ownStall = std::max(ownStall, run.longestOwn);
        busy = std::max(busy, run.longestWork);
        std::fprintf(stderr, "run: answered in %.0f ms, done in %.0f ms, %.0f refiled; main thread: longest stall %.1f ms, of its own %.1f ms, "
                     "longest run between ticks %.1f ms\n",
                     response, double(timer.nsecsElapsed()) / 1e6, refiled, run.longest, run.longestOwn, run.longestWork);
        // The data sets settle before the next run; then the same thread idle for a while, for
        // what the machine alone costs it.
        runUntil(settled, std::chrono::seconds(60));
        const StallMeter::Figures idle = bench::idleStalls(std::chrono::seconds(2));
        idleStall = std::max(idleStall, idle.longest);
        idleOwnStall = std::max(idleOwnStall, idle.longestOwn);
        idleBusy = std::max(idleBusy, idle.longestWork);
        std::fprintf(stderr, "idle: longest stall %.1f ms, of its own %.1f ms, longest run between ticks %.1f ms\n", idle.longest,
                     idle.longestOwn, idle.longestWork);
    }
    state.counters["response_ms"] = response;
    state.counters["refiled"] = refiled;
    state.counters["stall_ms"] = stall;
    state.counters["own_stall_ms"] = ownStall;
    state.counters["busy_ms"] = busy;
    state.counters["idle_stall_ms"] = idleStall;
    state.counters["idle_own_stall_ms"] = idleOwnStall;
    state.counters["idle_busy_ms"] = idleBusy;
}
BENCHMARK(BM_RefileRunWithTheAppsDataSetsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
