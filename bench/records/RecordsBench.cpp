#include "BenchDocuments.h"

#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>

// Goal: decoding a page with the codec costs at most twice the reader's bare DOM parse of the
// same bytes. Both read from an already padded buffer.

namespace {

using namespace fenlark;

const simdjson::padded_string &transactionPage()
{
    static const simdjson::padded_string bytes(bench::transactionPageJson(300));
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

template<class Record>
void codecDecode(benchmark::State &state, const simdjson::padded_string &bytes)
{
    for (auto _ : state) {
        auto result = records::decode<Record>(simdjson::padded_string_view(bytes));
        if (!result.has_value())
            std::abort();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_TransactionPage300_RawDomParse(benchmark::State &state) { rawDomParse(state, transactionPage()); }
void BM_TransactionPage300_CodecDecode(benchmark::State &state) { codecDecode<records::TransactionPage>(state, transactionPage()); }

BENCHMARK(BM_TransactionPage300_RawDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransactionPage300_CodecDecode)->Unit(benchmark::kMicrosecond);

} // namespace
