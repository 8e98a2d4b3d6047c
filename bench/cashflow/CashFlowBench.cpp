// Run it under `taskset -c 0` (one core). Each backend figure comes with its floor, a plain SQL
// sum over the same rows measured in the same run, and the ratio to it; the client's figures
// are the layouts the page builds on every evaluation. Goals: the intel at most 15 ms with the
// series kept (250 ms when they are dated anew); the page's two ranges at most 10 ms and three
// times their floor; the flow layout of 60 slices at most 20 µs; the mirror chart of 53 weeks at
// 1200 px, model and paths, at most 0.2 ms.
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/rules/SankeyLayout.h"
#include "localbackend/functions/insights/CashFlowIntelFunctions.h"
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/insights/InsightsFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/charts/ChartPaths.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

GeneratedStore &household()
{
    static GeneratedStore h(kToday, [](FunctionTable &functions) {
        registerInsightsFunctions(functions);
        registerCashFlowIntelFunctions(functions);
    });
    return h;
}

// A write outside a transaction: every value kept across runs is forgotten.
void forgetKept()
{
    household().store.patch(u"households"_s, household().household, {{u"name"_s, u"Demo household"_s}});
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double meanOf(int n, const std::function<void()> &work)
{
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

// The floor of the intel: the rows it reads, plainly through the same indexes: the sums the
// store keeps per account (today's balances), this month's rows by day, and every category line
// of the kept months and this one, the rows added up inside SQLite as the call's visitor adds
// them up row by row, so that no row costs a step of its own.
void balancesFloor()
{
    GeneratedStore &h = household();
    const auto bind = [&](const QString &from) {
        return [&h, from](SqliteStatement &s) { s.bind(1, h.household).bind(2, from).bind(3, u"2025-03-15"_s); };
    };
    h.plain("SELECT account, cents * 1.0 FROM document_sums WHERE tbl = 'transactions' AND household = ?1", 1,
            [&](SqliteStatement &s) { s.bind(1, h.household); });
    h.plain("SELECT count(*), total(amount) FROM documents INDEXED BY documents_by_day WHERE tbl = 'transactions' AND household = ?1 "
            "AND day >= ?2 AND day <= ?3",
            1, bind(u"2025-03-01"_s));
    h.plain("SELECT count(*), total(cents) FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 "
            "AND day <= ?3",
            1, bind(u"2024-09-01"_s));
}

// The floor of the page's ranges: every category line of the days the ranges cover (the six
// months take in the month and both comparisons), read plainly through the index the call
// reads and added up inside SQLite, without the call's grouping by day, kind, category and
// merchant.
void weeksFloor()
{
    GeneratedStore &h = household();
    h.plain("SELECT count(*), total(cents) FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 "
            "AND day <= ?3",
            1, [&](SqliteStatement &s) { s.bind(1, h.household).bind(2, u"2024-10-01"_s).bind(3, u"2025-03-15"_s); });
}

void measure(benchmark::State &state, const char *name, const std::string &args, const std::function<void()> &floor,
             const std::function<void()> &beforeEach = {})
{
    GeneratedStore &h = household();
    if (!h.call(name, args)) {
        state.SkipWithError("the call was refused");
        return;
    }
    const double floorSeconds = meanOf(20, floor);
    double seconds = 0;
    for (auto _ : state) {
        if (beforeEach) {
            state.PauseTiming();
            beforeEach();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        benchmark::DoNotOptimize(h.call(name, args));
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
}

std::string pageRanges()
{
    const auto range = [](const char *preset, const char *start, const char *comparisonStart, const char *comparisonEnd) {
        return QJsonObject{{u"preset"_s, QString::fromLatin1(preset)}, {u"startDate"_s, QString::fromLatin1(start)},
                           {u"endDate"_s, u"2025-03-15"_s}, {u"comparisonStartDate"_s, QString::fromLatin1(comparisonStart)},
                           {u"comparisonEndDate"_s, QString::fromLatin1(comparisonEnd)}};
    };
    const QJsonArray ranges{range("month:2025-03", "2025-03-01", "2025-02-01", "2025-02-15"),
                            range("six:2025-03", "2024-10-01", "2024-10-01", "2025-03-15")};
    return QJsonDocument(QJsonObject{{u"ranges"_s, ranges}}).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

// The month's intel with the series kept from the run before, against each account's sum to today.
static void BM_CashFlowIntelWarm(benchmark::State &state)
{
    measure(state, "insights:getCashFlowIntel", "{}", balancesFloor);
}
BENCHMARK(BM_CashFlowIntelWarm)->Unit(benchmark::kMillisecond);

// The same after a write: the series dated and their rows read anew.
static void BM_CashFlowIntelCold(benchmark::State &state)
{
    measure(state, "insights:getCashFlowIntel", "{}", balancesFloor, [] { forgetKept(); });
}
BENCHMARK(BM_CashFlowIntelCold)->Unit(benchmark::kMillisecond);

// The page's month by weeks and six months by months, against a sum by week and category over
// the six months.
static void BM_CashFlowPageRanges(benchmark::State &state)
{
    measure(state, "analytics:getCashFlowDashboards", pageRanges(), weeksFloor);
}
BENCHMARK(BM_CashFlowPageRanges)->Unit(benchmark::kMillisecond);

// The flow layout of a month with 60 categories.
static void BM_SankeyLayout60(benchmark::State &state)
{
    using namespace fenlark::insights;
    std::vector<CashFlowCategorySlice> slices;
    for (int i = 0; i < 60; ++i) {
        CashFlowCategorySlice s;
        s.categoryId = "cat_" + std::to_string(i);
        s.categoryName = "Category " + std::to_string(i);
        s.categoryColor = "2563EB";
        s.amount = 40.0 + (i * 37 % 61) * 13.5;
        slices.push_back(std::move(s));
    }
    const SankeyLayout::Metrics metrics;
    for (auto _ : state)
        benchmark::DoNotOptimize(SankeyLayout::build(9000, 8200, slices, metrics));
}
BENCHMARK(BM_SankeyLayout60)->Unit(benchmark::kMicrosecond);

// The mirror chart of 53 weeks at 1200 px as its view reads it: the model made from the buckets,
// the ticks and column labels, the bars' points, the net's points and its line.
static void BM_MirrorChart53Weeks(benchmark::State &state)
{
    using namespace fenlark;
    const auto weeks = [](double shift) {
        std::vector<insights::CashFlowBucket> buckets;
        const QDate first(2024, 3, 11);
        for (int i = 0; i < 53; ++i) {
            insights::CashFlowBucket b;
            const QDate start = first.addDays(7 * i);
            b.key = start.toString(u"yyyy-MM-dd"_s).toStdString();
            b.label = start.toString(u"MMM d"_s).toStdString();
            b.startDate = b.key;
            b.endDate = start.addDays(6).toString(u"yyyy-MM-dd"_s).toStdString();
            b.income = i % 2 ? 4900 : 0;
            b.spend = 900 + (i * 53 % 17) * 140.0 + shift;
            b.netIncome = b.income - b.spend;
            buckets.push_back(std::move(b));
        }
        return buckets;
    };
    // Two years of weeks in turn, so that every round builds the model anew.
    const std::vector<insights::CashFlowBucket> sets[] = {weeks(0), weeks(35)};
    insights::CashFlowMirrorChartModel chart;
    chart.setOptions({u"week"_s, false, 220, {}, {}, {}});
    chart.setWidth(1200);
    std::size_t round = 0;
    for (auto _ : state) {
        chart.setBuckets(sets[round++ % 2]);
        benchmark::DoNotOptimize(chart.plotValues());
        benchmark::DoNotOptimize(chart.columnLabels());
        benchmark::DoNotOptimize(chart.incomePoints());
        benchmark::DoNotOptimize(chart.incomeDimPoints());
        benchmark::DoNotOptimize(chart.spendPoints());
        benchmark::DoNotOptimize(chart.spendDimPoints());
        const QList<QPointF> net = chart.netPoints();
        const charts::LinearScale x{0, 1200, 0, 1200}, y{0, chart.height(), 0, chart.height()};
        benchmark::DoNotOptimize(charts::linePath(std::span<const QPointF>(net.constData(), std::size_t(net.size())), x, y));
    }
}
BENCHMARK(BM_MirrorChart53Weeks)->Unit(benchmark::kMicrosecond);
