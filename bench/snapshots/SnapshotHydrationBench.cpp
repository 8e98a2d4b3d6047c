#include "SnapshotSet.h"

#include "backend/snapshots/SnapshotFileNames.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>

#include <cstdlib>

// Hydrating a session's snapshots from disk: 20 snapshot files of realistic size, the largest
// the 200-row transaction history, read and decoded into records. Reported beside the bare
// simdjson parse of the same files, read the same way and already in memory.

namespace {

using namespace fenlark;
using bench::SnapshotFile;
using bench::SnapshotSet;
using bench::snapshotSet;

void reportSize(benchmark::State &state, const SnapshotSet &set)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["files"] = static_cast<double>(set.files.size());
    state.counters["kB"] = static_cast<double>(set.bytes) / 1024.0;
    for (std::size_t i = 0; i < set.files.size(); ++i) {
        if (set.files[i].key == "backend.transactionHistory")
            state.counters["history_kB"] = static_cast<double>(set.contents[i].size()) / 1024.0;
    }
}

// What hydration does: ask the cache for every key at once; the serial queue reads and decodes
// them, each result comes back through the main thread's event loop.
void BM_Hydrate20_ThroughTheCache(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        int pending = static_cast<int>(set.files.size());
        for (const SnapshotFile &file : set.files)
            file.read(*set.cache, pending);
        while (pending > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    reportSize(state, set);
}

// The queue's work alone: each file read (size-capped, no links) and decoded into its records.
void BM_Hydrate20_ReadAndDecode(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        for (const SnapshotFile &file : set.files) {
            const auto content = set.folder->readFile(snapshots::snapshotFileName(file.key));
            if (!content || !file.decode(*content))
                std::abort();
        }
    }
    reportSize(state, set);
}

// The same files read the same way, only parsed by simdjson into its DOM.
void BM_Hydrate20_ReadAndRawParse(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const SnapshotFile &file : set.files) {
            const auto content = set.folder->readFile(snapshots::snapshotFileName(file.key));
            simdjson::dom::element root;
            if (!content || parser.parse(*content).get(root) != simdjson::SUCCESS)
                std::abort();
            benchmark::DoNotOptimize(root);
        }
    }
    reportSize(state, set);
}

void BM_Hydrate20_DecodeInMemory(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            if (!set.files[i].decode(set.contents[i]))
                std::abort();
        }
    }
    reportSize(state, set);
}

void BM_Hydrate20_RawParseInMemory(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const simdjson::padded_string &content : set.contents) {
            simdjson::dom::element root;
            if (parser.parse(content).get(root) != simdjson::SUCCESS)
                std::abort();
            benchmark::DoNotOptimize(root);
        }
    }
    reportSize(state, set);
}

} // namespace

BENCHMARK(BM_Hydrate20_ThroughTheCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_ReadAndDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_ReadAndRawParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_DecodeInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_RawParseInMemory)->Unit(benchmark::kMicrosecond);
