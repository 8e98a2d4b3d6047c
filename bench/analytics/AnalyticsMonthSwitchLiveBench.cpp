// A month switch on the analytics page as the app lives through it: the embedded backend on its
// own thread with the generator's 100,000-transaction household (size 23 over ten years), the
// real client, the facade and the analytics store on this thread, the window's, with the
// overview's month figures derived on each presentation as the page does. Each switch goes to a
// month not received before and is timed from the change to the month's figures; beside it, the
// longest time this thread could not have taken input meanwhile. Goal: never over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core. There the backend's thread takes the core
// while it answers, so the wall stall holds its share; "own" is the stall less that wait, and
// "work" the longest run of this thread's own work.
#include "LiveBench.h"
#include "LiveMutation.h"
#include "MonthSwitch.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "features/insights/store/AnalyticsStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::runUntil;

const QDate kLiveToday(2025, 3, 15);

void BM_AnalyticsMonthSwitchLive(benchmark::State &state)
{
    const auto copy = bench::settledCopy(kLiveToday, state);
    if (!copy)
        return;
    bench::LiveFacade &live = *copy->live;

    const auto noon = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime(kLiveToday, QTime(12, 0)).toMSecsSinceEpoch()));
    insights::AnalyticsStore store({live.facade.get(), nullptr, nullptr, [noon] { return noon; }});
    // The overview's figures, derived on every presentation as the page derives them.
    int derivedMonths = 0;
    QObject::connect(&store, &insights::AnalyticsStore::presentationChanged, [&] {
        const auto &presentation = store.presentation();
        const auto payload = store.lastAppliedPayload();
        benchmark::DoNotOptimize(insights::MonthAnalytics::make(payload, presentation.displayedMonth, kLiveToday));
        ++derivedMonths;
    });
    const auto shows = [&](const std::string &month) {
        return store.presentation().displayedMonth == month && !store.isRefreshing() && store.lastAppliedPayload()
            && std::string(store.lastAppliedPayload()->selectedMonth) == month;
    };
    store.load("2025-03");
    if (!runUntil([&] { return shows("2025-03"); }, std::chrono::seconds(60))) {
        const std::string why = "the first month did not arrive: shown " + store.presentation().displayedMonth
            + (store.lastAppliedPayload() ? ", a payload" : ", no payload") + (store.isRefreshing() ? ", refreshing" : "")
            + ", error " + store.errorMessageText().toStdString() + (store.hasSubscription() ? ", subscribed" : ", not subscribed");
        return state.SkipWithError(why.c_str());
    }
    runUntil([&] { return Clock::now() - live.client->lastDelivered() > std::chrono::seconds(1); }, std::chrono::seconds(60));

    if (!bench::measureMonthSwitches(state, [&](const std::string &month) { store.changeMonth(month); }, shows))
        return;
    state.counters["derived"] = derivedMonths;
}
// One round: a second would find every month remembered.
BENCHMARK(BM_AnalyticsMonthSwitchLive)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
