/*
 * Times three analytics queries of the backend against plain reads of the rows they cover, and the
 * client's work of decoding one dashboard reply and deriving figures from it. The query benchmarks
 * share one path: measure() tries the call once, times the plain read, runs the timed loop and
 * reports the ratio of the two. All of them use one generated store, made on first use. The
 * request dates are written out as text for 15 March 2025, so they, the bounds of the plain reads
 * and kToday must be moved together.
 */
#include "backend/records/RecordCodec.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/AnalyticsDerived.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/insights/InsightsFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/auth/TokenAuthority.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <functional>
#include <memory>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

GeneratedStore &household()
{
    // Only the insights functions are registered, so a benchmark that calls a function of another
    // group has to add its registration here.
    static GeneratedStore h(kToday, [](FunctionTable &functions) { registerInsightsFunctions(functions); });
    return h;
}

// The floor: the category lines of the days read by plain SQL through the day index the call
// reads them by, each line's cents taken and nothing grouped (a grouped sum sorts, which the
// call does not, and ran slower than the call it was to bound).
void plainRows(const char *from, const char *to)
{
    // INDEXED BY makes SQLite report an error rather than fall back to another index, so the floor
    // cannot quietly turn into a different kind of read.
    household().plain("SELECT day, cents FROM document_lines INDEXED BY document_lines_by_day "
                      "WHERE household = ?1 AND day >= ?2 AND day <= ?3",
                      1, [&](SqliteStatement &statement) {
                          statement.bind(1, household().household).bind(2, QString::fromLatin1(from)).bind(3, QString::fromLatin1(to));
                      });
}

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

QJsonObject entry(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QJsonObject o;
    for (const auto &[k, v] : fields)
        o.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return o;
}

// The ten windows and five ranges the page asks for on 15 March 2025.
std::string windows()
{
    // The week windows step back 364 days for their year comparison, which keeps the weekday:
    // Sunday 2025-02-16 is matched with Sunday 2024-02-18, 28 days each. The other year
    // comparisons follow the calendar, so February 2025 with 28 days meets February 2024 with 29.
    // Only the two month-to-date entries carry a comparisonChartEndDate, which runs to the end of
    // the compared month.
    const QJsonArray list{
        entry({{"key", "mtd:prior"}, {"bucketSize", "day"}, {"startDate", "2025-03-01"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2025-02-01"}, {"comparisonEndDate", "2025-02-15"}, {"comparisonChartEndDate", "2025-02-28"}}),
        entry({{"key", "mtd:year"}, {"bucketSize", "day"}, {"startDate", "2025-03-01"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2024-03-01"}, {"comparisonEndDate", "2024-03-15"}, {"comparisonChartEndDate", "2024-03-31"}}),
        entry({{"key", "last-month:prior"}, {"bucketSize", "day"}, {"startDate", "2025-02-01"}, {"endDate", "2025-02-28"},
               {"comparisonStartDate", "2025-01-01"}, {"comparisonEndDate", "2025-01-31"}}),
        entry({{"key", "last-month:year"}, {"bucketSize", "day"}, {"startDate", "2025-02-01"}, {"endDate", "2025-02-28"},
               {"comparisonStartDate", "2024-02-01"}, {"comparisonEndDate", "2024-02-29"}}),
        entry({{"key", "4w:prior"}, {"bucketSize", "week"}, {"startDate", "2025-02-16"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2025-01-19"}, {"comparisonEndDate", "2025-02-15"}}),
        entry({{"key", "4w:year"}, {"bucketSize", "week"}, {"startDate", "2025-02-16"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2024-02-18"}, {"comparisonEndDate", "2024-03-16"}}),
        entry({{"key", "12w:prior"}, {"bucketSize", "week"}, {"startDate", "2024-12-22"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2024-09-29"}, {"comparisonEndDate", "2024-12-21"}}),
        entry({{"key", "12w:year"}, {"bucketSize", "week"}, {"startDate", "2024-12-22"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2023-12-24"}, {"comparisonEndDate", "2024-03-16"}}),
        entry({{"key", "ytd:year"}, {"bucketSize", "month"}, {"startDate", "2025-01-01"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2024-01-01"}, {"comparisonEndDate", "2024-03-15"}}),
        entry({{"key", "12m:year"}, {"bucketSize", "month"}, {"startDate", "2024-04-01"}, {"endDate", "2025-03-15"},
               {"comparisonStartDate", "2023-04-01"}, {"comparisonEndDate", "2024-03-15"}}),
    };
    return json({{u"windows"_s, list}});
}

std::string ranges()
{
    // The end date is the same for all five. last-3-months compares the 91 days from 2024-12-15
    // with the 91 days just before them, while month-to-date compares 1 to 15 March with 1 to 15
    // February.
    const auto range = [](const char *preset, const char *start, const char *comparisonStart, const char *comparisonEnd) {
        return entry({{"preset", preset}, {"startDate", start}, {"endDate", "2025-03-15"}, {"comparisonStartDate", comparisonStart},
                      {"comparisonEndDate", comparisonEnd}});
    };
    return json({{u"ranges"_s, QJsonArray{range("last-4-weeks", "2025-02-16", "2025-01-19", "2025-02-15"),
                                          range("last-3-months", "2024-12-15", "2024-09-15", "2024-12-14"),
                                          range("last-12-months", "2024-03-16", "2023-03-16", "2024-03-15"),
                                          range("month-to-date", "2025-03-01", "2025-02-01", "2025-02-15"),
                                          range("year-to-date", "2025-01-01", "2024-01-01", "2024-03-15")}}});
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double meanOf(int n, const std::function<void()> &work)
{
    // Times the whole batch with two clock reads and divides, so n must be above zero.
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

// Runs the call per iteration and reports the floor's time and the ratio to it.
void measure(benchmark::State &state, const char *name, const std::string &args, const std::function<void()> &floor)
{
    GeneratedStore &h = household();
    // This untimed call shows that the request is accepted before anything is measured, as the
    // loop below does not look at its results. It also keeps the cost of a first run out of the
    // mean.
    if (!h.call(name, args)) {
        state.SkipWithError("the call was refused");
        return;
    }
    const double floorSeconds = meanOf(20, floor);
    // The ratio needs the mean inside this function, so the loop is timed with a separate clock;
    // iterations() is read once the loop has ended.
    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(h.call(name, args));
    const double mean = secondsOf(Clock::now() - start) / double(state.iterations());
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
}

} // namespace

// The month's dashboard as the store asks for it (ten months of history, eight of trend, the
// day of the month), against the lines of the ten months it reads.
std::string dashboardArgs()
{
    // Ten months ending with 2025-03 start at 2024-06, which is where the floor of
    // BM_AnalyticsDashboard begins; a change of historyMonths has to move that date too.
    return json({{u"month"_s, u"2025-03"_s}, {u"historyMonths"_s, 10.0}, {u"trendMonths"_s, 8.0}, {u"asOfDay"_s, 15.0}});
}

static void BM_AnalyticsDashboard(benchmark::State &state)
{
    measure(state, "analytics:getAnalyticsDashboard", dashboardArgs(),
            [] { plainRows("2024-06-01", "2025-03-31"); });
}
BENCHMARK(BM_AnalyticsDashboard)->Unit(benchmark::kMillisecond);

// The ten windows, against the lines of the 24 months they cover.
static void BM_TrendComparisons(benchmark::State &state)
{
    // The bounds are the earliest comparison start and the latest end in windows(): 12m:year
    // reaches back to 2023-04-01.
    measure(state, "trends:getTrendComparisons", windows(), [] { plainRows("2023-04-01", "2025-03-15"); });
}
BENCHMARK(BM_TrendComparisons)->Unit(benchmark::kMillisecond);

// The five over-time ranges, against the lines of the two years they cover.
static void BM_CashFlowDashboards(benchmark::State &state)
{
    // 2023-03-16 is the comparison start of last-12-months, the earliest date in ranges().
    measure(state, "analytics:getCashFlowDashboards", ranges(), [] { plainRows("2023-03-16", "2025-03-15"); });
}
BENCHMARK(BM_CashFlowDashboards)->Unit(benchmark::kMillisecond);

// On the client, the window's thread: the month's dashboard reply decoded, then derived as the
// store does (AnalyticsDerived) and as the overview does (MonthAnalytics). Goal: at most 1 ms.
static void BM_AnalyticsDashboardDecodeAndDerive(benchmark::State &state)
{
    using namespace fenlark;
    const std::string text = household().reply("analytics:getAnalyticsDashboard", dashboardArgs());
    // simdjson may read past the end of its input, so the text is copied once into a buffer with
    // the padding it needs.
    const simdjson::padded_string bytes(text);
    // Decoding is tried once here, and the loop then uses the payload without testing it, since it
    // decodes the same bytes on each pass.
    if (!records::decode<insights::AnalyticsDashboardPayload>(simdjson::padded_string_view(bytes)))
        return state.SkipWithError("the reply did not decode");
    double decodeSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto payload = records::decode<insights::AnalyticsDashboardPayload>(simdjson::padded_string_view(bytes));
        decodeSeconds += secondsOf(Clock::now() - start);
        // Copied out because the payload is moved from below, in a call that still needs the
        // month.
        const std::string month(payload->selectedMonth);
        const std::string previous(payload->previousMonth);
        // Has to come before MonthAnalytics, which is given the payload by move. An empty
        // previousMonth is passed on as no value.
        auto derived = insights::AnalyticsDerived::make(payload->history, payload->paceBaseline, payload->breakdown, payload->trend,
                                                        month, previous.empty() ? std::nullopt : std::optional<std::string>(previous),
                                                        kToday);
        auto analytics = insights::MonthAnalytics::make(std::optional(std::move(*payload)), month, kToday);
        benchmark::DoNotOptimize(derived);
        benchmark::DoNotOptimize(analytics);
    }
    // Only the decoding share; the benchmark's own time covers decoding and both derivations, so
    // the difference is roughly the cost of deriving.
    state.counters["decode_ms"] = decodeSeconds * 1e3 / double(state.iterations());
    state.counters["reply_kb"] = double(text.size()) / 1024;
}
BENCHMARK(BM_AnalyticsDashboardDecodeAndDerive)->Unit(benchmark::kMicrosecond);
