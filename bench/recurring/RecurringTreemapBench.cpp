// The recurring page's treemap for a household of 500 outflow series at the page's widest map
// (1200 × 420): the refit alone, and the treemap section made again from its figures (the fit,
// the shares, the tiles' and the line's texts, the Selected row), as the page does on every
// change of its figures or selection.
#include "features/recurring/treemap/rules/TreemapLayout.h"
#include "features/recurring/treemap/rules/TreemapTileRules.h"
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>

using namespace fenlark::recurring;
using namespace fenlark::recurring::treemap;

namespace {

constexpr int kSeries = 500;
constexpr double kWidth = 1200;

// A long tail, as a household's recurring amounts run: a few large bills, many small charges.
double monthlyOf(int i)
{
    return std::round(2400.0 / std::pow(1 + i, 1.05) * 100 + (i * 37 % 11)) / 100;
}

std::vector<double> values()
{
    std::vector<double> v;
    for (int i = 0; i < kSeries; ++i)
        v.push_back(monthlyOf(i));
    return v;
}

TreemapSectionInput sectionInput(const QString &selectedId)
{
    TreemapSectionInput input;
    input.scopes = {"all", "bill", "subscription"};
    for (int i = 0; i < kSeries; ++i) {
        TreemapItem item;
        item.id = "series-" + std::to_string(i);
        item.name = QStringLiteral("Series number %1").arg(i);
        item.subtitle = QStringLiteral("Bills · monthly");
        item.monthly = monthlyOf(i);
        item.perMonthSuffix = i % 3 == 0;
        item.tint = fenlark::recurring::RecurringTint::Bill;
        item.isStale = i % 17 == 0;
        input.figures.tileTotal += item.monthly;
        input.figures.tiles.push_back(std::move(item));
    }
    SeriesRowInput row;
    row.item.id = selectedId.toStdString();
    row.item.displayName = "Selected series";
    row.item.direction = "outflow";
    row.item.cadence = "monthly";
    row.item.cadenceLabel = "Monthly";
    row.item.expectedAmount = 40;
    row.item.status = "confirmed";
    input.selectedRow = row;
    input.figures.inflowCount = 3;
    return input;
}

void BM_TreemapRefit500(benchmark::State &state)
{
    const std::vector<double> v = values();
    const double height = areaHeight(kWidth);
    std::size_t shown = 0;
    for (auto _ : state) {
        const TreemapFit fit = fitTreemapTiles(v, kWidth, height, minTileWidth, minTileHeight, tileGap);
        shown = fit.visible.size();
        benchmark::DoNotOptimize(fit);
    }
    state.counters["tiles"] = double(shown);
}
BENCHMARK(BM_TreemapRefit500)->Unit(benchmark::kMicrosecond);

void BM_TreemapSection500(benchmark::State &state)
{
    int argc = 1;
    char name[] = "bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const TreemapSectionInput first = sectionInput(QStringLiteral("series-0"));
    const TreemapSectionInput second = sectionInput(QStringLiteral("series-1"));
    RecurringTreemapSectionModel section;
    section.treemap()->setWidth(kWidth);
    bool flip = false;
    for (auto _ : state) {
        // Another selection each round, so that the section is laid out anew every time.
        section.setInput(flip ? first : second);
        flip = !flip;
        benchmark::DoNotOptimize(section.treemap()->tiles()->count());
    }
    state.counters["tiles"] = double(section.treemap()->tiles()->count());
    state.counters["tooSmall"] = double(section.treemap()->tooSmall()->count());
}
BENCHMARK(BM_TreemapSection500)->Unit(benchmark::kMicrosecond);

} // namespace
