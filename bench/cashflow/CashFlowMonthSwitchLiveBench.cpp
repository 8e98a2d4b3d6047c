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
#include "features/insights/store/CashFlowStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;

const QDate kLiveToday(2025, 3, 15);

// The months switched to in turn, none received before (nor remembered by the facade).
const std::vector<std::string> kMonths{"2025-02", "2025-01", "2024-12", "2024-11", "2024-06", "2024-03", "2023-09", "2021-01"};

void BM_CashFlowMonthSwitchLive(benchmark::State &state)
{
    bench::ensureApp();
    QTemporaryDir data;
    localbackend::LocalBackend::Options options;
    options.dataFolder = data.path();
    options.demoSize = 23;
    options.demoYears = 10;
    options.today = kLiveToday;
    localbackend::LocalBackend local(options);
    if (!local.start())
        return state.SkipWithError("the backend did not start");
    auto &db = local.store();
    const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
    QString userId;
    local.server().write([&] {
        userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
        db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
    });
    bench::LiveFacade live(local, userId, kLiveToday, bench::TappedClient::Notes::None);
    const auto settled = [&] {
        return live.facade->isConnected() && live.client->live() > 0
            && Clock::now() - live.client->lastDelivered() > std::chrono::seconds(1);
    };
    if (!runUntil(settled, std::chrono::seconds(180)))
        return state.SkipWithError("the data sets did not settle");

    const auto noon = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime(kLiveToday, QTime(12, 0)).toMSecsSinceEpoch()));
    insights::CashFlowStore store({live.facade.get(), nullptr, nullptr, [noon] { return noon; }});
    const auto shows = [&](const std::string &month) { return store.dashboardMonth() == month && !store.isMonthPending(); };
    store.start("2025-03");
    if (!runUntil([&] { return shows("2025-03") && store.intel() && store.upcoming(); }, std::chrono::seconds(60)))
        return state.SkipWithError("the first month, its intel and upcoming items did not arrive");
    runUntil([&] { return Clock::now() - live.client->lastDelivered() > std::chrono::seconds(1); }, std::chrono::seconds(60));

    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        for (const auto &month : kMonths) {
            StallMeter meter;
            meter.start();
            const auto sent = Clock::now();
            store.setMonth(month);
            if (!runUntil([&] { return shows(month); }, std::chrono::seconds(60)))
                return state.SkipWithError("a month did not arrive");
            const auto shown = Clock::now();
            // A little longer, for anything queued behind the dashboards.
            runUntil([&] { return Clock::now() - shown > std::chrono::milliseconds(50); }, std::chrono::seconds(5));
            const auto stall = meter.stop();
            const double span = msBetween(sent, shown);
            meter.start();
            const auto idleStart = Clock::now();
            runUntil([&] { return Clock::now() - idleStart > std::chrono::milliseconds(int(span) + 50); }, std::chrono::seconds(60));
            const auto idle = meter.stop();
            std::fprintf(stderr,
                         "switch to %s: shown %.1f ms; main thread: longest stall %.1f ms, of its own %.1f ms, longest work "
                         "%.1f ms; idle: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                         month.c_str(), span, stall.longest, stall.longestOwn, stall.longestWork, idle.longest, idle.longestOwn,
                         idle.longestWork);
            figures["shown_ms"].push_back(span);
            figures["stall_ms"].push_back(stall.longest);
            figures["own_stall_ms"].push_back(stall.longestOwn);
            figures["work_ms"].push_back(stall.longestWork);
            figures["idle_own_stall_ms"].push_back(idle.longestOwn);
            figures["idle_work_ms"].push_back(idle.longestWork);
        }
    }
    for (const auto &[name, values] : figures) {
        state.counters[name] = bench::median(values);
        state.counters["max_" + name] = *std::max_element(values.begin(), values.end());
    }
}
// One round: a second would find every month remembered.
BENCHMARK(BM_CashFlowMonthSwitchLive)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
