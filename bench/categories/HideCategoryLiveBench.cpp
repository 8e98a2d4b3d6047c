// Hiding a category of some 10,000 rows as the app lives through it: the embedded backend on its
// own thread with the generator's 100,000-transaction household (size 23 over ten years), the
// real client and the facade on this thread, the window's, with every app-wide data set armed
// and settled. Timed from sending "categories:deleteCategory" through the facade to its
// response and to the last re-run query's value that this thread has handled; beside them, the
// longest time this thread could not have taken input meanwhile. The floor: the same rows moved
// by plain SQL through the category index, in one transaction with its commit, on another copy.
//
// Run it under `taskset -c 0,1`: the backend's, the client's and the window's threads then share
// two cores. With FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf record
// --control=fifo:<path> -D -1), recording runs only while a hide does.
#include "LiveBench.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;

const QDate kLiveToday(2025, 3, 15);

// The database made once, with a member who owns the household; every run opens a copy of it,
// since a hide cannot be undone.
struct Prepared {
    QTemporaryDir dir;
    QString userId;
    QString fuel;
    qint64 fuelRows = 0;

    Prepared()
    {
        localbackend::LocalBackend backend(options(dir.path()));
        if (!backend.start())
            return;
        auto &db = backend.store();
        const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
        backend.server().write([&] {
            userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
        });
        for (const auto &c : db.select(localbackend::DocumentQuery::from(u"categories"_s).inHousehold(household)))
            if (c.value(u"name"_s).toString() == u"Fuel"_s)
                fuel = c.value(u"_id"_s).toString();
        fuelRows = CategoryLines::count(db, localbackend::DocumentQuery::from(u"transactions"_s).inHousehold(household), fuel);
    }

    static localbackend::LocalBackend::Options options(const QString &folder)
    {
        localbackend::LocalBackend::Options options;
        options.dataFolder = folder;
        options.demoSize = 23;
        options.demoYears = 10;
        options.today = kLiveToday;
        return options;
    }

    bool copyTo(const QString &folder) const { return bench::copyDataFiles(dir.path(), folder); }

    // The floor on a copy of its own: the moved rows' body and key in one plain statement, and
    // its commit. Milliseconds; a negative number when it could not be run.
    double floor() const
    {
        QTemporaryDir data;
        if (!copyTo(data.path()))
            return -1;
        auto store = localbackend::LocalDocumentStore::open(QDir(data.path()).filePath(u"local-backend.db"_s));
        if (!store)
            return -1;
        const QString household = (*store)->documents(u"households"_s).first().value(u"_id"_s).toString();
        double ms = -1;
        (*store)->withConnection([&](localbackend::SqliteConnection &c) {
            const auto start = Clock::now();
            c.exec("BEGIN IMMEDIATE");
            auto &move = c.cached("UPDATE documents INDEXED BY documents_by_category SET body = json_set(body, '$.categoryId', ?1), "
                                  "category = ?1 WHERE tbl = 'transactions' AND household = ?2 AND category = ?3");
            move.bind(1, u"floor_target"_s).bind(2, household).bind(3, fuel);
            const bool moved = move.run();
            if (moved && c.exec("COMMIT"))
                ms = msBetween(start, Clock::now());
        });
        return ms;
    }
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

// No live value for this long: every re-run query has been pushed and handled, the facade's
// coalesced apply of the history's live months (300 ms) included.
constexpr auto kQuiet = std::chrono::milliseconds(1000);

struct Run {
    double response = 0, lastValue = 0, floor = 0;
    int values = 0;
    StallMeter::Figures hide, idle;
};

std::optional<Run> hideOnce(const Prepared &p, std::string &failure)
{
    QTemporaryDir data;
    if (!p.copyTo(data.path())) {
        failure = "the database could not be copied";
        return std::nullopt;
    }
    localbackend::LocalBackend local(Prepared::options(data.path()));
    if (!local.start()) {
        failure = "the backend did not start";
        return std::nullopt;
    }
    bench::LiveFacade live(local, p.userId, kLiveToday);
    auto &client = live.client;
    auto &facade = live.facade;

    // Signed in, the facade arms its data sets; settled once none has moved for a while.
    const auto settled = [&] {
        return facade->isConnected() && client->live() > 0 && !client->handled().empty() && Clock::now() - client->lastDelivered() > kQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180))) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }

    Run run;
    StallMeter meter;
    const std::size_t before = client->handled().size();
    std::optional<Clock::time_point> responded;
    std::optional<rx::Completion<realtime::ClientError>> ended;
    bench::profiler("enable\n");
    meter.start();
    const auto sent = Clock::now();
    auto call = facade->mutation("categories:deleteCategory", backend::BackendArgs().set("categoryId", p.fuel.toStdString()))
                    .subscribe([&](std::string) { responded = Clock::now(); },
                               [&](rx::Completion<realtime::ClientError> completion) { ended = completion; });
    const bool done = runUntil([&] { return ended && responded && Clock::now() - std::max(*responded, client->lastDelivered()) > kQuiet; },
                               std::chrono::seconds(60));
    run.hide = meter.stop();
    bench::profiler("disable\n");
    const auto span = Clock::now() - sent;
    if (!done) {
        failure = ended && ended->isFailure() ? ended->error().message : "the hide did not finish";
        return std::nullopt;
    }
    run.response = msBetween(sent, *responded);
    for (std::size_t i = before; i < client->handled().size(); ++i) {
        run.lastValue = std::max(run.lastValue, msBetween(sent, client->handled()[i].at));
        ++run.values;
    }
    // The same span with nothing to do: what the machine itself adds to the stalls.
    meter.start();
    const auto idleStart = Clock::now();
    runUntil([&] { return Clock::now() - idleStart > span; }, std::chrono::seconds(60));
    run.idle = meter.stop();
    run.floor = p.floor();
    if (run.floor < 0) {
        failure = "the floor could not be run";
        return std::nullopt;
    }
    return run;
}

// Five hides, each on a fresh copy of the database; the counters are their medians.
void BM_HideCategoryWithTheAppsDataSetsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.fuel.isEmpty())
        return state.SkipWithError("the household was not made");
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = hideOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        std::fprintf(stderr,
                     "hide: response %.0f ms, last value %.0f ms (%d values), floor %.0f ms; main thread: longest stall %.1f ms, of its own "
                     "%.1f ms, longest work %.1f ms; idle: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                     run->response, run->lastValue, run->values, run->floor, run->hide.longest, run->hide.longestOwn, run->hide.longestWork,
                     run->idle.longest, run->idle.longestOwn, run->idle.longestWork);
        for (const auto &[name, value] :
             std::initializer_list<std::pair<const char *, double>>{{"response_ms", run->response},
                                                                    {"last_value_ms", run->lastValue},
                                                                    {"floor_ms", run->floor},
                                                                    {"x_floor", run->lastValue / run->floor},
                                                                    {"values", run->values},
                                                                    {"stall_ms", run->hide.longest},
                                                                    {"own_stall_ms", run->hide.longestOwn},
                                                                    {"work_ms", run->hide.longestWork},
                                                                    {"idle_stall_ms", run->idle.longest},
                                                                    {"idle_own_stall_ms", run->idle.longestOwn},
                                                                    {"idle_work_ms", run->idle.longestWork}})
            figures[name].push_back(value);
    }
    for (const auto &[name, values] : figures)
        state.counters[name] = bench::median(values);
    state.counters["rows"] = double(p.fuelRows);
}
BENCHMARK(BM_HideCategoryWithTheAppsDataSetsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
