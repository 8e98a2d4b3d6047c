// Run it under `taskset -c 0` (one core). The inbox's second look on the generator's household
// (size 23 over ten years, some 100,000 transactions), beside its floor in the same run: plain
// SQL reading the same rows through the same indexes (the month's bodies through the day index,
// the running income series' rows through the parent index).
#include "GeneratedStore.h"
#include "localbackend/functions/inbox/ReviewFunctions.h"
#include "localbackend/store/SqliteStatement.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

GeneratedStore &household()
{
    static GeneratedStore h{kToday, [](FunctionTable &functions) { registerReviewFunctions(functions); }};
    return h;
}

void floorReads()
{
    GeneratedStore &h = household();
    h.plain("SELECT length(body), 0 FROM documents INDEXED BY documents_by_day "
            "WHERE tbl = 'transactions' AND household = ?1 AND day >= '2025-03-01' AND day <= '2025-03-31'",
            1, [&](SqliteStatement &s) { s.bind(1, h.household); });
    h.plain("SELECT length(t.body), 0 FROM documents s CROSS JOIN documents t INDEXED BY documents_by_parent "
            "ON t.tbl = 'transactions' AND t.household = ?1 AND t.ref = s.id "
            "WHERE s.tbl = 'recurringSeries' AND s.household = ?1 AND json_extract(s.body, '$.direction') = 'inflow' "
            "AND coalesce(json_extract(s.body, '$.status'), 'confirmed') = 'confirmed'",
            1, [&](SqliteStatement &s) { s.bind(1, h.household); });
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

static void BM_SecondLook(benchmark::State &state)
{
    GeneratedStore &h = household();
    const std::string args = R"({"month":"2025-03"})";
    const QJsonObject look = QJsonDocument::fromJson(QByteArray::fromStdString(h.reply("review:getSecondLook", args))).object();
    if (look.isEmpty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    const auto floorStart = Clock::now();
    for (int i = 0; i < 20; ++i)
        floorReads();
    const double floorSeconds = secondsOf(Clock::now() - floorStart) / 20;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(h.call("review:getSecondLook", args));
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
    state.counters["series"] = double(look.value(u"series"_s).toArray().size());
    state.counters["charges"] = double(look.value(u"charges"_s).toArray().size());
}
BENCHMARK(BM_SecondLook)->Unit(benchmark::kMillisecond);
