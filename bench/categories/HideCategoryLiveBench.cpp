// Hiding a category of some 10,000 rows as the app lives through it: the embedded backend on its
// own thread with the generator's 100,000-transaction household (size 23 over ten years), the
// real client and the facade on this thread, the window's, with every app-wide data set armed
// and settled. Timed from sending "categories:deleteCategory" through the facade to its
// response and to the last re-run query's value that this thread has handled; beside them, the
// longest time this thread could not have taken input meanwhile. The floor: the same rows moved
// by plain SQL through the category index, in one transaction with its commit, on another copy;
// and beside it the same with the rows' category lines moved too.
//
// Run it under `taskset -c 0,1`: the backend's, the client's and the window's threads then share
// two cores. With FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf record
// --control=fifo:<path> -D -1), recording runs only while a hide does.
#include "LiveMutation.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kLiveToday(2025, 3, 15);

// The database made once; every run opens a copy of it, since a hide cannot be undone.
struct Prepared {
    QString fuel;
    qint64 fuelRows = 0;
    bench::PreparedHousehold household{kLiveToday, [this](localbackend::LocalBackend &backend, const QString &id) {
        auto &db = backend.store();
        for (const auto &c : db.select(localbackend::DocumentQuery::from(u"categories"_s).inHousehold(id)))
            if (c.value(u"name"_s).toString() == u"Fuel"_s)
                fuel = c.value(u"_id"_s).toString();
        fuelRows = CategoryLines::count(db, localbackend::DocumentQuery::from(u"transactions"_s).inHousehold(id), fuel);
    }};

    // The floor on a copy of its own: the moved rows' body and key in one plain statement, and
    // its commit; `withLines` also moves their category lines, which every figure of a category
    // reads, by a second plain statement through the lines' category index. Milliseconds; a
    // negative number when it could not be run.
    double floor(bool withLines) const
    {
        QTemporaryDir data;
        if (!bench::copyDataFiles(household.dir.path(), data.path()))
            return -1;
        auto store = localbackend::LocalDocumentStore::open(QDir(data.path()).filePath(u"local-backend.db"_s));
        if (!store)
            return -1;
        const QString id = (*store)->documents(u"households"_s).first().value(u"_id"_s).toString();
        double ms = -1;
        (*store)->withConnection([&](localbackend::SqliteConnection &c) {
            const auto start = bench::Clock::now();
            c.exec("BEGIN IMMEDIATE");
            auto &move = c.cached("UPDATE documents INDEXED BY documents_by_category SET body = json_set(body, '$.categoryId', ?1), "
                                  "category = ?1 WHERE tbl = 'transactions' AND household = ?2 AND category = ?3");
            move.bind(1, u"floor_target"_s).bind(2, id).bind(3, fuel);
            bool moved = move.run();
            if (moved && withLines) {
                auto &lines = c.cached("UPDATE document_lines INDEXED BY document_lines_by_category SET category = ?1 "
                                       "WHERE tbl = 'transactions' AND household = ?2 AND category = ?3");
                lines.bind(1, u"floor_target"_s).bind(2, id).bind(3, fuel);
                moved = lines.run();
            }
            if (moved && c.exec("COMMIT"))
                ms = bench::msBetween(start, bench::Clock::now());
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

std::optional<bench::MutationRun> hideOnce(const Prepared &p, std::string &failure)
{
    const auto copy = bench::LiveCopy::open(p.household, failure);
    if (!copy)
        return std::nullopt;
    if (!bench::dataSetsSettled(*copy->live)) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }
    return bench::timeMutation(*copy->live, "categories:deleteCategory",
                               backend::BackendArgs().set("categoryId", p.fuel.toStdString()), "hide", failure);
}

// Five hides, each on a fresh copy of the database; the counters are their medians.
void BM_HideCategoryWithTheAppsDataSetsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.fuel.isEmpty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = hideOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        figures.add("hide", *run);
        const double floor = p.floor(false), withLines = p.floor(true);
        if (floor < 0 || withLines < 0)
            return state.SkipWithError("the floor could not be run");
        std::fprintf(stderr, "hide: floor %.0f ms (x%.1f), with the lines %.0f ms (x%.1f)\n", floor, run->lastValue / floor, withLines,
                     run->lastValue / withLines);
        figures.add("floor_ms", floor);
        figures.add("x_floor", run->lastValue / floor);
        figures.add("floor_lines_ms", withLines);
        figures.add("x_floor_lines", run->lastValue / withLines);
    }
    figures.report(state);
    state.counters["rows"] = double(p.fuelRows);
}
BENCHMARK(BM_HideCategoryWithTheAppsDataSetsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
