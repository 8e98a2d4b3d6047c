// New prices landing on the investments page as the app lives through them: the embedded backend
// on its own thread with the generator's household (size 23 over ten years, its investment
// accounts with their positions and daily closes), the real client and the facade on this thread,
// the window's, with the page's store and model live and settled. Each security of the household
// gets a new latest close in one write; the overview and the value history run again and land.
// Timed from the write to the last value this thread has handled; beside it, the longest time
// this thread could not have taken input meanwhile. Goal: never blocked over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core.
#include "../support/LiveBench.h"
#include "../support/LiveMutation.h"

#include "BenchPageServices.h"
#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <thread>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;

const QDate kLiveToday(2025, 3, 14);

struct Run {
    double lastValue = 0;
    int values = 0, securities = 0;
    StallMeter::Figures prices, idle;
};

// Every security's latest close a cent higher, in one write.
int newPrices(localbackend::LocalBackend &local)
{
    auto &db = local.store();
    int moved = 0;
    local.server().write([&] {
        for (const auto &security : db.documents(localbackend::kInvestmentSecurities)) {
            const auto closes = db.select(localbackend::DocumentQuery::from(localbackend::kSecurityCloses)
                                              .inHousehold(security.value(u"householdId"_s).toString())
                                              .where(localbackend::DocumentKey::Parent, security.value(u"_id"_s).toString())
                                              .orderNewestFirst()
                                              .take(1));
            if (closes.isEmpty())
                continue;
            db.patch(localbackend::kSecurityCloses, closes.first().value(u"_id"_s).toString(),
                     {{u"close"_s, closes.first().value(u"close"_s).toDouble() + 0.01}});
            ++moved;
        }
    });
    return moved;
}

std::optional<Run> pricesOnce(const bench::PreparedHousehold &p, std::string &failure)
{
    const auto copy = bench::LiveCopy::open(p, failure);
    if (!copy)
        return std::nullopt;
    auto &local = *copy->local;
    auto &client = copy->live->client;
    auto &facade = copy->live->facade;
    bench::InvestmentsBenchServices services;
    services.facade = backend::callsOf(facade.get());
    const auto now = [] { return QDateTime(kLiveToday, QTime(12, 0)); };
    investments::InvestmentsStore store{{nullptr, now}};
    investments::MonthlyInvestingStore investing;
    investments::InvestmentsPageModel model{{&services, &store, &investing, now}};
    model.setShown(true);
    const auto settled = [&] {
        return facade->isConnected() && store.overview() && store.history() && !store.history()->total.empty()
               && Clock::now() - client->lastDelivered() > bench::kLiveQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180))) {
        failure = "the page did not settle";
        return std::nullopt;
    }

    Run run;
    StallMeter meter;
    const std::size_t before = client->handled().size();
    meter.start();
    const auto sent = Clock::now();
    // Written from a thread of its own, as a bank's sync writes: the write waits for the
    // backend's thread, which is not this thread's wait.
    std::thread writer([&] { run.securities = newPrices(local); });
    const bool done = runUntil([&] { return client->handled().size() > before && Clock::now() - client->lastDelivered() > bench::kLiveQuiet; },
                               std::chrono::seconds(60));
    run.prices = meter.stop();
    writer.join();
    const auto span = Clock::now() - sent;
    if (!done) {
        failure = "no new values landed";
        return std::nullopt;
    }
    const bench::PushedValues pushed = bench::pushedSince(*client, before, sent);
    run.lastValue = pushed.lastValue;
    run.values = pushed.values;
    run.idle = bench::idleStalls(span);
    return run;
}

// Five rounds of new prices, each on a fresh copy of the database; the counters are their medians.
void BM_NewPricesLandLive(benchmark::State &state)
{
    const bench::PreparedHousehold &p = bench::preparedHousehold(kLiveToday);
    if (p.userId.isEmpty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = pricesOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        std::fprintf(stderr, "new prices for %d securities: last value %.1f ms (%d values); main thread: longest stall %.1f ms, of its own %.1f ms\n",
                     run->securities, run->lastValue, run->values, run->prices.longest, run->prices.longestOwn);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, double>>{{"last_value_ms", run->lastValue},
                                                                                              {"values", run->values},
                                                                                              {"stall_ms", run->prices.longest},
                                                                                              {"own_stall_ms", run->prices.longestOwn},
                                                                                              {"work_ms", run->prices.longestWork},
                                                                                              {"idle_stall_ms", run->idle.longest},
                                                                                              {"idle_own_stall_ms", run->idle.longestOwn}})
            figures.add(name, value);
    }
    figures.report(state);
}
BENCHMARK(BM_NewPricesLandLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
