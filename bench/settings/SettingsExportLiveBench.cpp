// The CSV export and the JSON backup as the app lives through them: the embedded backend on its
// own thread with the generator's household (size 23 over ten years: some 100,000 transactions),
// the real client and the facade on this thread, the window's, the app's data sets armed and
// settled, the session's settings store bound to the facade. Each export is timed from its start
// to its file written, beside its floor measured in the same run just before it: the same base
// query and pages fetched alone, through the same store, decoded and dropped, with nothing built
// or written. Beside them, the longest time this thread could not have taken input during the
// export and during the same span idle just after (what the machine alone takes), the process's
// CPU time in both (all threads share one core: a wall time above it is waiting), and the
// export's peak memory over what the process held when it began, against the answers' JSON.
// Goals: each export at most 1.5 s and at most 1.25 times its floor, its peak memory at most
// twice the pages' JSON, the window thread never blocked over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core. With FENLARK_BENCH_PERF_CTL naming a
// perf control fifo (perf record --control=fifo:<path> -D -1), only the pages fetched alone are
// recorded.
#include "LiveMutation.h"
#include "features/settings/store/SettingsStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <malloc.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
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

// The process's resident memory and its peak since the last reset, in bytes (Linux).
qint64 statusBytes(const char *key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
void resetPeak()
{
    // What earlier runs freed goes back to the system first: kept by the allocator, it would be
    // counted as held before and hide what this export needs.
    malloc_trim(0);
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Export {
    double ms = 0, floorMs = 0, peakMb = 0, pagesMb = 0;
    double cpuMs = 0, floorCpuMs = 0; // the whole process's, every thread
    int floorRuns = 0; // the queries the server ran for the pages alone
    StallMeter::Figures stalls, idle;
};

// The CPU time of every thread of the process so far, in milliseconds.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The answers alone: the base query and every page the export asks for, decoded and dropped.
// `pagesMb`: their JSON as it arrived.
std::optional<double> fetchAlone(settings::SettingsStore &store, bool csv, const bench::TappedClient &client, double *pagesMb)
{
    bool done = false, ok = false;
    const qint64 bytesBefore = client.valueBytes();
    const auto start = Clock::now();
    std::optional<double> ms;
    bench::profiler("enable\n");
    store.fetchExportPages(csv ? settings::SettingsStore::ExportKind::Csv : settings::SettingsStore::ExportKind::Json, [&](bool fetched) {
        ms = msBetween(start, Clock::now());
        bench::profiler("disable\n");
        done = true;
        ok = fetched;
    });
    if (!runUntil([&] { return done; }, std::chrono::seconds(60)) || !ok)
        return std::nullopt;
    *pagesMb = double(client.valueBytes() - bytesBefore) / (1024.0 * 1024.0);
    return ms;
}

std::optional<Export> exportOnce(settings::SettingsStore &store, const localbackend::LocalSyncServer &server,
                                 const bench::TappedClient &client, bool csv)
{
    Export e;
    // Once untimed first: the copy's pages come cold to the first reader, and the export after
    // the floor would find them warm.
    double warmMb = 0;
    if (!fetchAlone(store, csv, client, &warmMb))
        return std::nullopt;
    const int runsBefore = server.queryRuns();
    const double floorCpuStart = processCpuMs();
    const auto floor = fetchAlone(store, csv, client, &e.pagesMb);
    e.floorCpuMs = processCpuMs() - floorCpuStart;
    e.floorRuns = server.queryRuns() - runsBefore;
    if (!floor)
        return std::nullopt;
    e.floorMs = *floor;
    resetPeak();
    const qint64 before = statusBytes("VmRSS:");
    StallMeter meter;
    meter.start();
    const double cpuStart = processCpuMs();
    const auto start = Clock::now();
    if (csv)
        store.exportCSV();
    else
        store.exportJSONBackup();
    const bool written = runUntil([&] { return !store.isExporting(); }, std::chrono::seconds(60));
    const auto end = Clock::now();
    e.ms = msBetween(start, end);
    e.cpuMs = processCpuMs() - cpuStart;
    e.stalls = meter.stop();
    e.peakMb = double(statusBytes("VmHWM:") - before) / (1024.0 * 1024.0);
    if (!written || !store.takeExportedFile())
        return std::nullopt;
    // The same span with nothing to do: what the machine alone takes from this thread.
    e.idle = bench::idleStalls(end - start);
    return e;
}

void run(benchmark::State &state, bool csv)
{
    const bench::PreparedHousehold &p = bench::preparedHousehold(kLiveToday);
    if (p.userId.isEmpty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto copy = bench::LiveCopy::open(p, failure);
        if (!copy)
            return state.SkipWithError(failure.c_str());
        if (!bench::dataSetsSettled(*copy->live))
            return state.SkipWithError("the data sets did not settle");
        settings::SettingsStore store;
        store.setExportFolder(copy->data.filePath(u"exports"_s));
        store.configure(backend::callsOf(copy->live->facade.get()));
        const auto e = exportOnce(store, copy->local->server(), *copy->live->client, csv);
        if (!e)
            return state.SkipWithError("the export did not finish");
        state.SetIterationTime(e->ms / 1000);
        std::fprintf(stderr,
                     "%s: %.0f ms (CPU %.0f ms), pages alone %.0f ms (CPU %.0f ms; x%.2f, %d queries run); peak +%.1f MB over %.1f MB of "
                     "pages; main thread: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms; idle: of its own %.1f ms\n",
                     csv ? "csv" : "json", e->ms, e->cpuMs, e->floorMs, e->floorCpuMs, e->ms / e->floorMs, e->floorRuns, e->peakMb,
                     e->pagesMb, e->stalls.longest, e->stalls.longestOwn, e->stalls.longestWork, e->idle.longestOwn);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, double>>{{"export_ms", e->ms},
                                                                                              {"floor_ms", e->floorMs},
                                                                                              {"x_floor", e->ms / e->floorMs},
                                                                                              {"peak_mb", e->peakMb},
                                                                                              {"pages_mb", e->pagesMb},
                                                                                              {"x_pages", e->peakMb / e->pagesMb},
                                                                                              {"stall_ms", e->stalls.longest},
                                                                                              {"own_stall_ms", e->stalls.longestOwn},
                                                                                              {"work_ms", e->stalls.longestWork},
                                                                                              {"idle_own_stall_ms", e->idle.longestOwn},
                                                                                              {"cpu_ms", e->cpuMs},
                                                                                              {"floor_cpu_ms", e->floorCpuMs}})
            figures.add(name, value);
    }
    figures.report(state);
}

// Five exports of each kind, each on a fresh copy of the database; the counters are their medians.
void BM_CsvExportLive(benchmark::State &state) { run(state, true); }
BENCHMARK(BM_CsvExportLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_JsonBackupLive(benchmark::State &state) { run(state, false); }
BENCHMARK(BM_JsonBackupLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
