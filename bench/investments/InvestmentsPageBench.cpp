// 20 investment accounts, 300 securities and 3,650 daily values: what the window's thread does
// when the range or the sort changes or new values land, and the chart's line path over the
// whole history beside its floor.
#include "../support/CannedCalls.h"

#include "features/investments/exports/InvestmentValueHistory.h"
#include "BenchPageServices.h"
#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "platform/charts/ChartPaths.h"
#include "platform/reactive/Factories.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace fenlark::investments {
namespace {

constexpr int kAccounts = 20;
constexpr int kSecurities = 300;
constexpr int kDays = 3650;
const QDate kToday(2025, 3, 15);

std::string overviewJson()
{
    std::string accounts;
    for (int a = 0; a < kAccounts; ++a)
        accounts += std::string(a ? "," : "") + R"({"accountId":"acc)" + std::to_string(a) + R"(","name":"Account )" +
                    std::to_string(a) + R"(","institution":"Evergreen","synced":true,"itemId":"item)" + std::to_string(a % 4) +
                    R"(","visibility":"shared","value":50000,"valueAsOf":1741780800000,"status":"ready","holdingsStale":false,)"
                    R"("pricesAsOf":"2025-03-12","holdingsValue":50000,"unpricedValue":0,"holdings":[],"allocation":[]})";
    std::string securities;
    for (int s = 0; s < kSecurities; ++s)
        securities += std::string(s ? "," : "") + R"({"key":"SEC)" + std::to_string(s) + R"(","tickerSymbol":"T)" +
                      std::to_string(s) + R"(","securityName":"Security )" + std::to_string(s) +
                      R"(","assetClass":"stocks","quantity":10,"value":)" + std::to_string(100 + (s * 7919) % 5000) +
                      R"(,"weight":0.003,"accountCount":2,"gainPercent":)" + std::to_string(((s * 31) % 200 - 100) / 1000.0) + "}";
    return R"({"totalValue":1000000,"accounts":[)" + accounts +
           R"(],"allocation":[{"assetClass":"stocks","value":1000000,"weight":1}],"allocationCoverage":{"value":1000000,"accounts":20},)"
           R"("securities":[)" + securities + "]}";
}

std::string historyJson()
{
    std::string total;
    QDate day = kToday.addDays(-kDays);
    for (int i = 0; i < kDays; ++i, day = day.addDays(1))
        total += std::string(i ? "," : "") + R"({"date":")" + day.toString(Qt::ISODate).toStdString() + R"(","value":)" +
                 std::to_string(500000 + 120 * i + 20000 * std::sin(i / 30.0)) + "}";
    return R"({"total":[)" + total + R"(],"accounts":[]})";
}

using bench::CannedCalls;
using bench::decoded;
using bench::PushedCalls;


struct Page
{
    Page()
    {
        calls.answers = {{InvestmentsStore::kOverview, overviewJson()}, {InvestmentsStore::kHistory, historyJson()}};
        services.facade = &calls;
        model.setShown(true);
    }

    CannedCalls calls;
    bench::InvestmentsBenchServices services;
    InvestmentsStore store{{nullptr, [] { return QDateTime(kToday, QTime(12, 0)); }}};
    MonthlyInvestingStore investing;
    InvestmentsPageModel model{{&services, &store, &investing, [] { return QDateTime(kToday, QTime(12, 0)); }}};
};

// A new range: the window, the changes, the flat run and the chart's points over 3,650 days.
void BM_HeroDerivations_3650Points(benchmark::State &state)
{
    Page page;
    if (!page.store.history() || page.store.history()->total.size() != kDays)
        state.SkipWithError("the page did not take the history");
    bool all = false;
    for (auto _ : state) {
        page.model.chooseRange(all ? QStringLiteral("All") : QStringLiteral("1Y"));
        all = !all;
    }
}

// A new sort with every holding shown: the top ten, the order (by name: the collator) and the rows.
void BM_HoldingsDerivations_300Securities(benchmark::State &state)
{
    Page page;
    page.model.toggleAllHoldings();
    if (page.model.holdingRows()->rowCount() != kSecurities)
        state.SkipWithError("the page did not list every security");
    bool byName = false;
    for (auto _ : state) {
        page.model.chooseSort(byName ? QStringLiteral("name") : QStringLiteral("gain"));
        byName = !byName;
    }
}

// The chart's area and line through all 3,650 points, in pixels.
void BM_ChartLinePath_3650Points(benchmark::State &state)
{
    Page page;
    page.model.chooseRange(QStringLiteral("All"));
    const auto *chart = page.model.chart();
    const std::vector<QPointF> points(chart->points().begin(), chart->points().end());
    if (points.size() + 1 < std::size_t(kDays))
        return state.SkipWithError("the chart did not take the history");
    const charts::LinearScale x{chart->frame().xMin(), chart->frame().xMax(), 0, 1100};
    const charts::LinearScale y{chart->frame().yMin(), chart->frame().yMax(), 170, 0};
    for (auto _ : state) {
        QPainterPath area = charts::areaPath(points, x, y, y.map(chart->frame().yMin()));
        QPainterPath line = charts::linePath(points, x, y);
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(line);
    }
}

// The floor of the one above, in the same run: the same area and line as plain straight segments
// through the points already in pixels, with no scale, no gap check and no runs.
void BM_ChartLinePathFloor_3650Points(benchmark::State &state)
{
    Page page;
    page.model.chooseRange(QStringLiteral("All"));
    const auto *chart = page.model.chart();
    const charts::LinearScale x{chart->frame().xMin(), chart->frame().xMax(), 0, 1100};
    const charts::LinearScale y{chart->frame().yMin(), chart->frame().yMax(), 170, 0};
    std::vector<QPointF> pixels;
    for (const QPointF &p : chart->points())
        pixels.emplace_back(x.map(p.x()), y.map(p.y()));
    if (pixels.size() + 1 < std::size_t(kDays))
        return state.SkipWithError("the chart did not take the history");
    const double baseline = y.map(chart->frame().yMin());
    for (auto _ : state) {
        QPainterPath area(pixels.front());
        QPainterPath line(pixels.front());
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            area.lineTo(pixels[i]);
            line.lineTo(pixels[i]);
        }
        area.lineTo(pixels.back().x(), baseline);
        area.lineTo(pixels.front().x(), baseline);
        area.closeSubpath();
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(line);
    }
}

// What the window's thread does when a new overview (argument 0) or a new history (1) lands: the
// store takes it and the page derives its sections and rows again. Each lands in a delivery of
// its own. The client decodes on its own thread, so the values come decoded; two of each
// alternate, so every one is a change.
void BM_ValueLands(benchmark::State &state)
{
    PushedCalls calls;
    bench::InvestmentsBenchServices services;
    services.facade = &calls;
    InvestmentsStore store{{nullptr, [] { return QDateTime(kToday, QTime(12, 0)); }}};
    MonthlyInvestingStore investing;
    InvestmentsPageModel model{{&services, &store, &investing, [] { return QDateTime(kToday, QTime(12, 0)); }}};
    model.setShown(true);
    const records::RecordType &overviewType = records::recordType<InvestmentsOverview>();
    const records::RecordType &historyType = records::recordType<InvestmentValueHistory>();
    std::string other = overviewJson();
    other.replace(other.find(R"("totalValue":1000000)"), 20, R"("totalValue":1000001)");
    const records::AnyValue overviews[] = {decoded(overviewType, overviewJson()), decoded(overviewType, other)};
    std::string otherHistory = historyJson();
    otherHistory.replace(otherHistory.rfind(R"("value":)"), 8, R"("value":1)");
    const records::AnyValue histories[] = {decoded(historyType, historyJson()), decoded(historyType, otherHistory)};
    if (!overviews[0] || !overviews[1] || !histories[0] || !histories[1])
        return state.SkipWithError("the values did not decode");
    calls.push(InvestmentsStore::kOverview, overviewType.copy(overviews[0].get()));
    calls.push(InvestmentsStore::kHistory, historyType.copy(histories[0].get()));
    if (!store.overview() || !store.history() || store.history()->total.size() != kDays)
        return state.SkipWithError("the store did not take the values");
    const bool history = state.range(0) == 1;
    const char *name = history ? InvestmentsStore::kHistory : InvestmentsStore::kOverview;
    const records::RecordType &type = history ? historyType : overviewType;
    const records::AnyValue *values = history ? histories : overviews;
    int i = 1;
    for (auto _ : state) {
        state.PauseTiming();
        records::AnyValue value = type.copy(values[i++ % 2].get());
        state.ResumeTiming();
        calls.push(name, std::move(value));
    }
    if (history ? store.history()->total.size() != kDays : store.overview()->securities.size() != kSecurities)
        state.SkipWithError("the store dropped the values");
}

BENCHMARK(BM_HeroDerivations_3650Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoldingsDerivations_300Securities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLinePath_3650Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLinePathFloor_3650Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueLands)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlark::investments
