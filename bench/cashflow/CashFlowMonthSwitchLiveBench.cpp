// A month switch on the cash-flow page as the app lives through it: the embedded backend on its
// own thread with the generator's 100,000-transaction household (size 23 over ten years), the
// real client, the facade and the cash-flow store on this thread, the window's. Each switch goes
// to a month not received before and is timed from the change to the month's dashboards; beside
// it, the longest time this thread could not have taken input meanwhile. Goal: never over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core, where the backend's thread takes the core
// while it answers, so the wall stall holds its share; "own" is the stall less that wait, and
// "work" the longest run of this thread's own work.
#include "LiveBench.h"
#include "LiveMutation.h"
#include "MonthSwitch.h"
#include "features/insights/store/CashFlowStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::runUntil;

const QDate kLiveToday(2025, 3, 15);

void BM_CashFlowMonthSwitchLive(benchmark::State &state)
{
    const auto copy = bench::settledCopy(kLiveToday, state);
    if (!copy)
        return;
    bench::LiveFacade &live = *copy->live;

    const auto noon = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime(kLiveToday, QTime(12, 0)).toMSecsSinceEpoch()));
    insights::CashFlowStore store({live.facade.get(), nullptr, nullptr, [noon] { return noon; }});
    const auto shows = [&](const std::string &month) { return store.dashboardMonth() == month && !store.isMonthPending(); };
    store.start("2025-03");
    if (!runUntil([&] { return shows("2025-03") && store.intel() && store.upcoming(); }, std::chrono::seconds(60)))
        return state.SkipWithError("the first month, its intel and upcoming items did not arrive");
    runUntil([&] { return Clock::now() - live.client->lastDelivered() > std::chrono::seconds(1); }, std::chrono::seconds(60));

    bench::measureMonthSwitches(state, [&](const std::string &month) { store.setMonth(month); }, shows);
}
// One round: a second would find every month remembered.
BENCHMARK(BM_CashFlowMonthSwitchLive)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
