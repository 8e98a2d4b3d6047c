// One rebuild of the recurring calendar's model for a month of 500 series (some 750 expected
// occurrences, every series with a look, one in ten missed): the grid with each day's chips, the
// list rows, the legend and the money in and out. Goal: well under 2 ms.
#include "../support/CannedCalls.h"

#include "features/recurring/calendar/page/RecurringCalendarModel.h"
#include "features/recurring/store/RecurringCalendarStore.h"

#include "backend/records/RecordType.h"
#include "platform/reactive/Factories.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include <map>
#include <string>

using namespace fenlark;
using namespace fenlark::recurring;

namespace {

constexpr int kSeries = 500;

using bench::CannedCalls;

std::string dayText(int day)
{
    return QDate(2025, 3, day).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// Four in five series monthly, the rest weekly or every two weeks; one in eight comes in.
std::string marchOccurrences()
{
    std::string out = "[";
    const auto add = [&out](int series, int day) {
        const std::string id = "series-" + std::to_string(series);
        out += std::string(out.size() > 1 ? "," : "") + R"({"seriesId":")" + id + R"(","name":"Series )"
             + std::to_string((series * 7919) % kSeries) + R"(","date":")" + dayText(day) + R"(","amount":)"
             + std::to_string(10 + series % 90) + R"(.49,"direction":")" + (series % 8 == 0 ? "inflow" : "outflow") + R"("})";
    };
    for (int s = 0; s < kSeries; ++s) {
        const int first = 1 + s % 28;
        const int step = s % 5 == 3 ? 7 : s % 5 == 4 ? 14 : 31;
        for (int day = s % 5 >= 3 ? 1 + s % 7 : first; day <= 31; day += step)
            add(s, day);
    }
    return out + "]";
}

void rebuild(benchmark::State &state)
{
    int argc = 1;
    char name[] = "recurring_calendar_bench";
    char *argv[] = {name};
    static QCoreApplication app(argc, argv);
    const auto now = [] { return std::chrono::sys_days(std::chrono::year(2025) / 3 / 15) + std::chrono::hours(12); };
    CannedCalls calls;
    calls.answers["recurring:listCalendarOccurrences"] = marchOccurrences();
    RecurringCalendarStore store({&calls, now});
    store.ensureWindow();
    QCoreApplication::processEvents();

    std::vector<records::RecurringSeriesItem> series;
    std::map<std::string, figures::CalendarLook> looks;
    for (int s = 0; s < kSeries; ++s) {
        records::RecurringSeriesItem item;
        item.id = "series-" + std::to_string(s);
        item.displayName = "Series " + std::to_string(s);
        item.status = s % 10 == 0 ? "missed" : "confirmed";
        item.nextExpectedDate = dayText(1 + s % 15);
        series.push_back(item);
        figures::CalendarLook look;
        if (s % 3 == 0)
            look.emoji = QStringLiteral("\U0001F3E0");
        else
            look.lucide = QStringLiteral("repeat");
        look.tint = recurring::RecurringTint(s % 5);
        look.detail = QStringLiteral("Category %1 \u00B7 Monthly").arg(s % 40);
        looks.emplace(item.id.str(), look);
    }
    RecurringCalendarModel model({&store, now});
    model.setToday("2025-03-15");
    model.setSeries(series);
    model.setLooks(looks);
    if (model.state() != RecurringCalendarModel::State::Listed)
        state.SkipWithError("the month did not load");

    const bool selectionChanges = state.range(0) != 0;
    int round = 0;
    for (auto _ : state) {
        // Either everything derived again with nothing to announce, or a new selection each round.
        if (selectionChanges)
            model.setSelectedId("series-" + std::to_string(++round % kSeries));
        else
            model.rebuild();
        benchmark::DoNotOptimize(model.rowModel().rowCount());
    }
    state.counters["occurrences"] = double(model.rowModel().rowCount());
}
BENCHMARK(rebuild)->Arg(0)->Arg(1)->ArgNames({"selection"})->Unit(benchmark::kMicrosecond);

} // namespace
