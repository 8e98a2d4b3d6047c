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
#include "../support/LiveBench.h"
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

#include <QTemporaryDir>
#include <QTimeZone>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;

const QDate kLiveToday(2025, 3, 15);

// The database made once, with a member who owns the household; every run opens a copy of it.
struct Prepared {
    QTemporaryDir dir;
    QString userId, debt;

    Prepared()
    {
        localbackend::LocalBackend backend(options(dir.path()));
        if (!backend.start())
            return;
        auto &db = backend.store();
        const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
        backend.server().write([&] {
            userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
            debt = bench::addDebts(db, household, kLiveToday);
        });
    }

    static localbackend::LocalBackend::Options options(const QString &folder)
    {
        localbackend::LocalBackend::Options options;
        options.dataFolder = folder;
        options.demoSize = 23;
        options.demoYears = 10;
        options.today = kLiveToday;
        return options;
    }
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

// No live value for this long: every re-run query has been pushed and handled.
constexpr auto kQuiet = std::chrono::milliseconds(1000);

struct Run {
    double response = 0, lastValue = 0;
    int values = 0;
    StallMeter::Figures pay, idle;
};

std::optional<Run> payOnce(const Prepared &p, std::string &failure)
{
    QTemporaryDir data;
    if (!bench::copyDataFiles(p.dir.path(), data.path())) {
        failure = "the database could not be copied";
        return std::nullopt;
    }
    localbackend::LocalBackend local(Prepared::options(data.path()));
    if (!local.start()) {
        failure = "the backend did not start";
        return std::nullopt;
    }
    bench::LiveFacade live(local, p.userId, kLiveToday);
    auto &client = live.client;
    auto &facade = live.facade;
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
               && Clock::now() - client->lastDelivered() > kQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180))) {
        failure = "the page did not settle";
        return std::nullopt;
    }

    Run run;
    StallMeter meter;
    const std::size_t before = client->handled().size();
    std::optional<Clock::time_point> responded;
    std::optional<rx::Completion<realtime::ClientError>> ended;
    meter.start();
    const auto sent = Clock::now();
    auto call = facade->mutation("debts:recordDebtPayment", backend::BackendArgs()
                                                                 .set("debtId", p.debt.toStdString())
                                                                 .set("amount", 500.0)
                                                                 .set("principalPaid", 400.0)
                                                                 .set("interestPaid", 100.0)
                                                                 .set("date", "2025-03-15"))
                    .subscribe([&](std::string) { responded = Clock::now(); },
                               [&](rx::Completion<realtime::ClientError> completion) { ended = completion; });
    const bool done = runUntil([&] { return ended && responded && Clock::now() - std::max(*responded, client->lastDelivered()) > kQuiet; },
                               std::chrono::seconds(60));
    run.pay = meter.stop();
    const auto span = Clock::now() - sent;
    if (!done) {
        failure = ended && ended->isFailure() ? ended->error().message : "the payment did not finish";
        return std::nullopt;
    }
    run.response = msBetween(sent, *responded);
    for (std::size_t i = before; i < client->handled().size(); ++i) {
        run.lastValue = std::max(run.lastValue, msBetween(sent, client->handled()[i].at));
        ++run.values;
    }
    meter.start();
    const auto idleStart = Clock::now();
    runUntil([&] { return Clock::now() - idleStart > span; }, std::chrono::seconds(60));
    run.idle = meter.stop();
    return run;
}

// Five payments, each on a fresh copy of the database; the counters are their medians.
void BM_RecordAPaymentLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.debt.isEmpty())
        return state.SkipWithError("the household was not made");
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = payOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        std::fprintf(stderr, "payment: response %.1f ms, last value %.1f ms (%d values); main thread: longest stall %.1f ms, of its own %.1f ms\n",
                     run->response, run->lastValue, run->values, run->pay.longest, run->pay.longestOwn);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, double>>{{"response_ms", run->response},
                                                                                              {"last_value_ms", run->lastValue},
                                                                                              {"values", run->values},
                                                                                              {"stall_ms", run->pay.longest},
                                                                                              {"own_stall_ms", run->pay.longestOwn},
                                                                                              {"work_ms", run->pay.longestWork},
                                                                                              {"idle_stall_ms", run->idle.longest},
                                                                                              {"idle_own_stall_ms", run->idle.longestOwn}})
            figures[name].push_back(value);
    }
    for (const auto &[name, values] : figures)
        state.counters[name] = bench::median(values);
}
BENCHMARK(BM_RecordAPaymentLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
