// The transactions feed over 100,000 loaded rows, on one core: a full build, a regroup (the
// type scope changed), a search keystroke (local matching, p95 over 20 prefixes), a save's
// local patch of one row with the feed update that shows it, and the memory of the rows against
// their JSON.
#include "BenchDocuments.h"

#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"
#include "features/transactions/feed/page/HistoryChangeTracker.h"
#include "features/transactions/feed/page/SearchPreparation.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>

using namespace fenlark;
using namespace fenlark::transactions;

namespace {

constexpr int kRows = 100000;

// What the allocator hands out, small blocks and mapped ones alike, with its own overhead.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Ledger
{
    std::size_t jsonBytes = 0;
    std::size_t rowBytes = 0; // the decoded rows: their list, texts, lists and shared values
    std::vector<records::BudgetTransaction> history;
    std::vector<records::BudgetCategory> categories;
    std::shared_ptr<TransactionMetaMap> meta = std::make_shared<TransactionMetaMap>();

    Ledger()
    {
        const std::string json = bench::transactionPageJson(kRows);
        jsonBytes = json.size();
        const simdjson::padded_string bytes(json);
        const std::size_t before = heapInUse();
        {
            auto page = records::decode<records::TransactionPage>(simdjson::padded_string_view(bytes));
            history = std::move(page.value().page);
        }
        rowBytes = heapInUse() - before;
        for (const auto &row : history) {
            if (std::none_of(categories.begin(), categories.end(), [&](const auto &c) { return c.id == row.category->id; }))
                categories.push_back(*row.category);
        }
        // The filter store's meta reaches at most 5,000 rows.
        for (std::size_t i = 0; i < 5000; ++i) {
            TransactionRowMeta entry;
            entry.id = history[i * 20].id;
            entry.isTransfer = i % 50 == 0;
            meta->emplace(entry.id, entry);
        }
    }

    TransactionsFeedInput input() const
    {
        TransactionsFeedInput in;
        in.history = history;
        in.historyRevision = 1;
        in.historyRewriteRevision = 1;
        in.categories = categories;
        in.meta = meta;
        in.today = "2024-03-28";
        return in;
    }
};

const Ledger &ledger()
{
    static const Ledger instance;
    return instance;
}

void BM_FeedBuild(benchmark::State &state)
{
    const auto input = ledger().input();
    for (auto _ : state) {
        TransactionsFeedBuilder builder;
        benchmark::DoNotOptimize(builder.refresh(input));
        state.PauseTiming();
        builder = TransactionsFeedBuilder();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(kRows);
}
BENCHMARK(BM_FeedBuild)->Unit(benchmark::kMillisecond);

void BM_FeedRegroup(benchmark::State &state)
{
    auto input = ledger().input();
    TransactionsFeedBuilder builder;
    builder.refresh(input);
    bool income = false;
    for (auto _ : state) {
        income = !income;
        input.query.type = income ? TransactionTypeScope::Expense : TransactionTypeScope::All;
        benchmark::DoNotOptimize(builder.refresh(input));
    }
}
BENCHMARK(BM_FeedRegroup)->Unit(benchmark::kMillisecond);

// Typing "trader joes groceries" one character at a time: the feed matches the loaded rows at
// every keystroke. The rows' texts are lower-cased once as the field takes focus, a slice per
// turn of the event loop (reported apart: all slices, and the longest, which holds the window);
// and a first keystroke that comes after one slice, which makes the rest itself.
void BM_SearchKeystroke(benchmark::State &state)
{
    const std::string typed = "trader joes groceries";
    std::vector<double> times;
    double prepare = 0;
    double longestSlice = 0;
    double early = 0;
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        auto input = ledger().input();
        TransactionsFeedBuilder builder;
        builder.refresh(input);
        for (bool done = false; !done;) {
            const auto sliceStart = std::chrono::steady_clock::now();
            done = builder.prepareSearch(SearchPreparation::kRowsPerSlice);
            const double slice = since(sliceStart);
            prepare += slice;
            longestSlice = std::max(longestSlice, slice);
        }
        for (std::size_t n = 1; n <= 20; ++n) {
            input.query.search = typed.substr(0, n);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(builder.refresh(input));
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        {
            const auto unsearched = ledger().input();
            TransactionsFeedBuilder hurried;
            hurried.refresh(unsearched);
            hurried.prepareSearch(SearchPreparation::kRowsPerSlice);
            auto first = unsearched;
            first.query.search = typed.substr(0, 1);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(hurried.refresh(first));
            early += since(start);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["keystroke_p95_ms"] = times[std::min(times.size() - 1, std::size_t(double(times.size()) * 0.95))];
    state.counters["keystroke_median_ms"] = times[times.size() / 2];
    state.counters["focus_prepare_ms"] = prepare / double(state.iterations());
    state.counters["focus_longest_slice_ms"] = longestSlice;
    state.counters["keystroke_after_one_slice_ms"] = early / double(state.iterations());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

// A save changes one row in the middle of the loaded history: the local patch the facade makes
// and the feed update that shows it (builder and list model) must fit one frame.
void BM_PatchOneRow(benchmark::State &state)
{
    backend::TransactionHistoryModel history;
    history.setTransactionHistory(ledger().history);
    HistoryChangeTracker tracker(history.rowsModel());
    TransactionsFeedBuilder builder;
    TransactionsFeedModel model(&builder);
    const auto input = [&] {
        auto in = ledger().input();
        in.history = history.transactionHistory();
        in.historyRevision = tracker.revision();
        in.historyRewriteRevision = tracker.rewriteRevision();
        in.historyEdits = tracker.edits();
        return in;
    };
    model.apply(builder.refresh(input()));
    const std::size_t target = kRows / 2;
    backend::TransactionPatch patch;
    patch.transactionId = history.transactionHistory()[target].id.str();
    double amount = 0;
    for (auto _ : state) {
        amount += 1;
        patch.amount = amount;
        // As the facade patches an accepted edit: every row is tried, the one it names changes.
        history.patchTransactionHistory([&](records::BudgetTransaction &row) { return backend::applyTransactionPatch(row, patch); });
        model.apply(builder.refresh(input()));
    }
    if (history.transactionHistory()[target].amount != amount)
        state.SkipWithError("the patch did not reach the row");
}
BENCHMARK(BM_PatchOneRow)->Unit(benchmark::kMillisecond);

// Bytes the allocator holds per loaded row, as measured while the rows were decoded (the list,
// the texts and lists of each record, the values rows share), and per row of the feed, against
// the row's JSON.
void BM_RowMemory(benchmark::State &state)
{
    const Ledger &l = ledger();
    for (auto _ : state)
        benchmark::DoNotOptimize(l.rowBytes);
    TransactionsFeedBuilder builder;
    builder.refresh(l.input());
    const double rows = double(l.history.size());
    const double jsonPerRow = double(l.jsonBytes) / rows;
    const double recordPerRow = double(l.rowBytes) / rows;
    const auto &feed = builder.feed();
    const double feedPerRow = double(feed.rows.capacity() * sizeof(FeedRow) + feed.days.capacity() * sizeof(FeedDay)
                                     + feed.months.capacity() * sizeof(FeedMonth))
                            / rows;
    state.counters["json_bytes_per_row"] = jsonPerRow;
    state.counters["record_bytes_per_row"] = recordPerRow;
    state.counters["record_sizeof"] = double(sizeof(records::BudgetTransaction));
    state.counters["feed_bytes_per_row"] = feedPerRow;
    state.counters["record_over_json"] = recordPerRow / jsonPerRow;
    state.counters["feed_over_json"] = feedPerRow / jsonPerRow;
}
BENCHMARK(BM_RowMemory)->Iterations(1);

} // namespace
