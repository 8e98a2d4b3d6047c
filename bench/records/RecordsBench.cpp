#include "BenchDocuments.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>

// Goal: decoding with the codec costs at most twice the reader's bare DOM parse of the same
// bytes (a 300-row transaction page, a 100-account list). Both read from an already padded
// buffer. The codec is measured with and without freeing each result.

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

BENCHMARK(BM_TransactionPage300_RawDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecDecodeAndFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_RawDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_CodecDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccountList100_CodecDecodeAndFree)->Unit(benchmark::kMicrosecond);

} // namespace
