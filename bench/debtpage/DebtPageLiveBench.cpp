// A payment recorded on the debt page as the app lives through it: the embedded backend on its
// own thread with the generator's household (size 23 over ten years), 50 debts more whose plan
// runs 480 months and 5,000 payments on them, the real client and the facade on this thread, the
// window's, with every app-wide data set, the page's store, its plan feed and its model live and
// settled. Timed from sending "debts:recordDebtPayment" through the facade to its response and to
// the last re-run query's value this thread has handled (the simulation's 24,000 rows are read on
// the client's thread); beside them, the longest time this thread could not have taken input
// meanwhile. Goal: the window thread never blocked over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core.
#include "../debt/DebtHousehold.h"
#include "../support/LiveMutation.h"
#include "QuietDebtServices.h"

#include "features/debt/page/DebtPageModel.h"
#include "features/debt/page/DebtPayoffChartModel.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "shell/SettingsToaster.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

#include <chrono>
#include <optional>

using namespace fenlark;

namespace {

const QDate kLiveToday(2025, 3, 15);

// The database made once, with 50 debts more; every run opens a copy of it.
struct Prepared {
    QString debt;
    bench::PreparedHousehold household{kLiveToday, [this](localbackend::LocalBackend &backend, const QString &id) {
        backend.server().write([&] { debt = bench::addDebts(backend.store(), id, kLiveToday); });
    }};
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

std::optional<bench::MutationRun> payOnce(const Prepared &p, std::string &failure)
{
    const auto copy = bench::LiveCopy::open(p.household, failure);
    if (!copy)
        return std::nullopt;
    auto &client = copy->live->client;
    auto &facade = copy->live->facade;
    debt::DebtStore store;
    debt::DebtPlanFeed feed;
    debt::QuietDebtServices services;
    shell::SettingsToaster toaster;
    store.start(facade.get());
    feed.startWith(facade.get());
    debt::DebtPageModel model(
        {&services, &store, &feed, &toaster, [] { return QDateTime(kLiveToday, QTime(12, 0), QTimeZone::utc()); }});
    model.setShown(true);
    const auto settled = [&] {
        return facade->isConnected() && model.planRowModel().rows().size() >= 50 && model.chart()->pointCount() > 400
               && bench::Clock::now() - client->lastDelivered() > bench::kLiveQuiet;
    };
    if (!bench::runUntil(settled, std::chrono::seconds(180))) {
        failure = "the page did not settle";
        return std::nullopt;
    }
    return bench::timeMutation(*copy->live, "debts:recordDebtPayment",
                               backend::BackendArgs()
                                   .set("debtId", p.debt.toStdString())
                                   .set("amount", 500.0)
                                   .set("principalPaid", 400.0)
                                   .set("interestPaid", 100.0)
                                   .set("date", "2025-03-15"),
                               "payment", failure);
}

// Five payments, each on a fresh copy of the database; the counters are their medians.
void BM_RecordAPaymentLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.debt.isEmpty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = payOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        figures.add("payment", *run);
    }
    figures.report(state);
}
BENCHMARK(BM_RecordAPaymentLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
