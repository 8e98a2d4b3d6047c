#include "BenchDocuments.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdlib>

// Goal: decoding with the codec costs at most twice the reader's bare DOM parse of the same
// bytes (a 300-row transaction page, a 100-account list). Both read from an already padded
// buffer. The codec is measured with and without freeing each result. The *_CodecOverRaw runs
// time one bare parse and one decode back to back in every iteration and report the ratio of
// the two totals, which holds steady on a busy machine where separate runs drift apart.

namespace {

using namespace fenlark;

const simdjson::padded_string &transactionPage()
{
    static const simdjson::padded_string bytes(bench::transactionPageJson(300));
    return bytes;
}

const simdjson::padded_string &accountList()
{
    static const simdjson::padded_string bytes(bench::accountListJson(100));
    return bytes;
}

void rawDomParse(benchmark::State &state, const simdjson::padded_string &bytes)
{
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes).get(root) != simdjson::SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// With `includeFree`, freeing each result counts too; without, it happens outside the timing.
template<class Record>
void codecDecode(benchmark::State &state, const simdjson::padded_string &bytes, bool includeFree)
{
    for (auto _ : state) {
        auto result = records::decode<Record>(simdjson::padded_string_view(bytes));
        if (!result.has_value())
            std::abort();
        benchmark::DoNotOptimize(result);
        if (!includeFree) {
            state.PauseTiming();
            result = Record{};
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Each iteration: one bare parse, then one decode (its result freed outside both timings).
template<class Record>
void codecOverRaw(benchmark::State &state, const simdjson::padded_string &bytes)
{
    using Clock = std::chrono::steady_clock;
    simdjson::dom::parser parser;
    Clock::duration raw{};
    Clock::duration codec{};
    for (auto _ : state) {
        const auto start = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(bytes).get(root) != simdjson::SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(root);
        const auto parsed = Clock::now();
        auto result = records::decode<Record>(simdjson::padded_string_view(bytes));
        if (!result.has_value())
            std::abort();
        benchmark::DoNotOptimize(result);
        const auto decoded = Clock::now();
        raw += parsed - start;
        codec += decoded - parsed;
        state.SetIterationTime(std::chrono::duration<double>(decoded - start).count());
    }
    const auto micros = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["raw_us"] = micros(raw);
    state.counters["codec_us"] = micros(codec);
    state.counters["ratio"] = static_cast<double>(codec.count()) / static_cast<double>(raw.count());
}

void BM_TransactionPage300_RawDomParse(benchmark::State &state) { rawDomParse(state, transactionPage()); }
void BM_TransactionPage300_CodecDecode(benchmark::State &state) { codecDecode<records::TransactionPage>(state, transactionPage(), false); }
void BM_TransactionPage300_CodecDecodeAndFree(benchmark::State &state) { codecDecode<records::TransactionPage>(state, transactionPage(), true); }

void BM_AccountList100_RawDomParse(benchmark::State &state) { rawDomParse(state, accountList()); }
void BM_AccountList100_CodecDecode(benchmark::State &state)
{
    codecDecode<std::vector<records::BudgetAccount>>(state, accountList(), false);
}
void BM_AccountList100_CodecDecodeAndFree(benchmark::State &state)
{
    codecDecode<std::vector<records::BudgetAccount>>(state, accountList(), true);
}

void BM_TransactionPage300_CodecOverRaw(benchmark::State &state) { codecOverRaw<records::TransactionPage>(state, transactionPage()); }
void BM_AccountList100_CodecOverRaw(benchmark::State &state)
{
    codecOverRaw<std::vector<records::BudgetAccount>>(state, accountList());
}

BENCHMARK(BM_TransactionPage300_RawDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecDecodeAndFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_RawDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_CodecDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_CodecDecodeAndFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecOverRaw)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_CodecOverRaw)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
