// The month close's client work on a month of 5,000 rows with 1,000 older uncleared: reading the
// reconciliation off its text (the client's thread does it), and what the window's thread does
// when a new one lands after a mark (one row changed): the model's sections and both row lists.
// Goals: the rows of 6,000 at most 5 ms; the window's thread never blocked over 2 ms.
#include "../realtime/BenchLoopback.h"
#include "../support/CannedCalls.h"

#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/ReconciliationDetail.h"
#include "features/monthclose/page/MonthCloseModel.h"
#include "platform/listmodel/KeyedList.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <string>

namespace fenlark::monthclose {
namespace {

using bench::PushedCalls;

constexpr const char *kDetail = "reconciliation:getReconciliation";
constexpr int kMonthRows = 5000;
constexpr int kOlderRows = 1000;

std::string rowJson(int i, const char *date, const char *month, bool cleared)
{
    std::string out = R"({"_id":"txn)" + std::to_string(i) + R"(","type":"Expense","amount":)" + std::to_string(-(1 + i % 97) - 0.25) +
                      R"(,"description":"Corner shop )" + std::to_string(i) + R"(","merchantName":"Corner shop","date":")" + date +
                      R"(","month":")" + month + R"(","source":"manual","categoryName":"Groceries")";
    if (cleared)
        out += R"(,"clearedStatus":"cleared")";
    return out + "}";
}

// The month's rows every third one cleared; `marked` cleared besides.
std::string detailJson(int marked)
{
    std::string rows, older;
    for (int i = 0; i < kMonthRows; ++i) {
        const std::string date = "2025-02-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1);
        rows += std::string(i ? "," : "") + rowJson(i, date.c_str(), "2025-02", i % 3 == 0 || i == marked);
    }
    for (int i = 0; i < kOlderRows; ++i)
        older += std::string(i ? "," : "") + rowJson(kMonthRows + i, "2024-12-15", "2024-12", false);
    return R"({"session":{"_id":"s1","accountId":"a1","month":"2025-02","statementEndBalance":-1000,"systemEndBalance":-900,)"
           R"("difference":-100,"status":"in_progress"},"account":{"_id":"a1","name":"Everyday Checking","type":"Checking",)"
           R"("last4":"4242"},"clearedBalance":-900,"ledgerBalance":-1200,"liveDifference":-100,"transactions":[)" +
           rows + R"(],"olderUncleared":[)" + older + "]}";
}

const records::RecordType &detailType() { return records::recordType<std::optional<records::ReconciliationDetail>>(); }

// The reconciliation's text to the value the model takes, as the client's thread reads it.
void BM_DecodeDetail_6000Rows(benchmark::State &state)
{
    const std::string json = detailJson(-1);
    for (auto _ : state) {
        std::string error;
        auto value = detailType().decode(json, false, error);
        if (!value)
            return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(value);
    }
}

// A mark landed: a new reconciliation with one more row cleared, delivered decoded, as the client
// hands it over; two alternate, so every one is a change.
void BM_MarkLands_6000Rows(benchmark::State &state)
{
    bench::ensureApp();
    PushedCalls calls;
    MonthCloseModel model({&calls, nullptr, "a1", QStringLiteral("2025-02"), [] { return QDateTime(QDate(2025, 3, 15), QTime(12, 0)); }, {}});
    const records::AnyValue details[] = {bench::decoded(detailType(), detailJson(1)), bench::decoded(detailType(), detailJson(2))};
    if (!details[0] || !details[1])
        return state.SkipWithError("the reconciliation did not decode");
    calls.push(kDetail, detailType().copy(details[0].get()));
    calls.push("reconciliation:getAccountBankCheck", bench::decoded(records::recordType<std::optional<records::AutomaticBankCheck>>(), "null"));
    if (model.thisMonth()->rowCount() != kMonthRows || model.earlier()->rowCount() != kOlderRows)
        return state.SkipWithError("the model did not list the rows");
    int i = 1;
    for (auto _ : state) {
        state.PauseTiming();
        records::AnyValue value = detailType().copy(details[i++ % 2].get());
        state.ResumeTiming();
        calls.push(kDetail, std::move(value));
    }
    if (model.thisMonth()->rowCount() != kMonthRows)
        state.SkipWithError("the model dropped the rows");
}

BENCHMARK(BM_DecodeDetail_6000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkLands_6000Rows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlark::monthclose
