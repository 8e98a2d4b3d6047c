// The recurring page's own work on a household of 500 series: decoding the series list as the
// facade does off the window's thread, and the page's rebuild on the window's thread when a new
// list arrives (figures, hero, the ended rows, and the treemap with its refit at 1200 wide or the
// list, whichever is on screen).
#include "backend/records/RecordType.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/page/RecurringSectionFeed.h"
#include "features/recurring/rules/RecurringFigures.h"
#include "features/recurring/rules/RecurringHero.h"
#include "features/recurring/treemap/page/RecurringListSectionModel.h"
#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/page/RecurringTreemapModel.h"
#include "features/recurring/treemap/page/RecurringTreemapSectionModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

using namespace fenlark;
using namespace fenlark::recurring;

namespace {

constexpr int kSeries = 500;
constexpr int kCategories = 40;
const char *const kKinds[] = {"bill", "subscription", "paycheck", "bill", "subscription"};
const char *const kStatuses[] = {"confirmed", "confirmed", "confirmed", "missed", "detected", "ended"};

// One series as the backend answers it; every seventh has a lifecycle, every third a category.
std::string seriesJson(int i)
{
    const std::string id = "series-" + std::to_string(i);
    const std::string kind = kKinds[i % 5];
    const std::string direction = kind == "paycheck" ? "inflow" : "outflow";
    const int day = 1 + i % 28;
    std::string json = R"({"_id":")" + id + R"(","matchKind":"merchant","matchValue":"merchant )" + std::to_string(i)
                     + R"(","displayName":"Series number )" + std::to_string(i) + R"(","direction":")" + direction + R"(","kind":")"
                     + kind + R"(","cadence":"monthly","cadenceLabel":"Monthly","expectedAmount":)"
                     + std::to_string(5 + (i * 37) % 900) + R"(.25,"amountTolerance":2,"lastSeenDate":"2025-02-)"
                     + (day < 10 ? "0" : "") + std::to_string(day) + R"(","nextExpectedDate":"2025-03-)" + (day < 10 ? "0" : "")
                     + std::to_string(day) + R"(","occurrenceCount":)" + std::to_string(3 + i % 40)
                     + R"(,"confidence":0.8,"status":")" + kStatuses[i % 6] + "\"";
    json += R"(,"monthlyEquivalent":)" + std::to_string(5 + (i * 37) % 900) + ".25";
    if (i % 7 == 0)
        json += i % 14 == 0 ? R"(,"lifecycle":"paused")" : R"(,"lifecycle":"archived")";
    if (i % 3 == 0)
        json += R"(,"categoryId":"cat-)" + std::to_string(i % kCategories) + R"(","categoryName":"Category )"
              + std::to_string(i % kCategories) + "\"";
    return json + "}";
}

std::string listJson()
{
    std::string out = "[";
    for (int i = 0; i < kSeries; ++i)
        out += (i ? "," : "") + seriesJson(i);
    return out + "]";
}

std::vector<records::RecurringSeriesItem> decodeList(const std::string &json)
{
    std::string error;
    const records::AnyValue value = records::recordType<std::vector<records::RecurringSeriesItem>>().decode(json, false, error);
    if (!value)
        return {};
    return records::takeValue<std::vector<records::RecurringSeriesItem>>(value);
}

std::vector<records::BudgetCategory> categories()
{
    std::vector<records::BudgetCategory> list;
    for (int i = 0; i < kCategories; ++i) {
        records::BudgetCategory c;
        c.id = "cat-" + std::to_string(i);
        c.name = "Category " + std::to_string(i);
        c.type = "Expense";
        c.isActive = true;
        list.push_back(std::move(c));
    }
    return list;
}

void BM_DecodeSeriesList500(benchmark::State &state)
{
    const std::string json = listJson();
    std::size_t decoded = 0;
    for (auto _ : state) {
        const auto list = decodeList(json);
        decoded = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["series"] = double(decoded);
    state.counters["bytes"] = double(json.size());
}
BENCHMARK(BM_DecodeSeriesList500)->Unit(benchmark::kMillisecond);

// What the page model does on the window's thread with each new list: the figures, the hero,
// the ended rows and the main area on screen, the treemap (list:0) or the list (list:1); the
// calendar's month is measured by the calendar's own bench.
void BM_PageRebuild500(benchmark::State &state)
{
    int argc = 1;
    char name[] = "bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto series = decodeList(listJson());
    const auto cats = categories();
    const std::string today = "2025-03-15";

    treemap::RecurringTreemapSectionModel treemapSection;
    treemapSection.treemap()->setWidth(1200);
    treemap::RecurringListSectionModel list;
    treemap::RecurringSeriesRowsModel ended;
    std::optional<std::string> selected;
    bool flip = false;
    for (auto _ : state) {
        // Another selected tile each round, so that nothing is kept from the round before.
        selected = std::string(flip ? "series-1" : "series-2");
        flip = !flip;
        const figures::Base base = figures::base(series, today);
        const auto visible = figures::visibleSeries(base, figures::effectiveFilter(RecurringFilter::All, base));
        const auto hero = hero::heroView(base.outflow, base.inflow, base.segments, int(base.active.size()), int(base.staleIds.size()));
        benchmark::DoNotOptimize(hero);
        treemap::SeriesRowContext context;
        context.todayKey = today;
        context.pickable = figures::pickableCategories(cats);
        treemapSection.setRowContext(context);
        list.setRowContext(context);
        ended.setContext(std::move(context));
        if (state.range(0) == 0)
            treemapSection.setInput(feed::treemapInput(base, visible, "all", selected, cats, ""));
        else
            list.setGroups(figures::listGroups(visible),
                           [&](const records::RecurringSeriesItem &s) { return feed::rowInput(s, cats, base.staleIds, ""); });
        ended.setInputs(feed::endedRows(base, cats, ""));
        benchmark::DoNotOptimize(treemapSection.treemap()->tiles()->count());
    }
}
BENCHMARK(BM_PageRebuild500)->Arg(0)->Arg(1)->ArgNames({"list"})->Unit(benchmark::kMillisecond);

} // namespace
