// A deposit split over ten goals as the app lives through it: the embedded backend on its own
// thread with the generator's 100,000-transaction household (size 23 over ten years), 200 goals
// and 20,000 contributions, the real client and the facade on this thread, the window's, with
// every app-wide data set and the savings page's three live queries armed and settled. Timed
// from sending "savingsGoals:allocateTransactionToGoals" through the facade to its response and
// to the last re-run query's value this thread has handled; beside them, the longest time this
// thread could not have taken input meanwhile. Goals: at most 40 ms to the last value, the
// window thread never blocked over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core.
#include "LiveBench.h"
#include "SavingsHousehold.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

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
    QString userId, deposit;
    QStringList goals;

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
            deposit = bench::addSavings(db, household, kLiveToday);
        });
        for (const auto &g : db.select(localbackend::DocumentQuery::from(u"savingsGoals"_s).inHousehold(household)))
            if (goals.size() < 10 && g.value(u"isActive"_s).toBool() && !g.contains(u"fundingMode"_s)
                && g.value(u"name"_s).toString().startsWith(u"Goal "_s))
                goals.append(g.value(u"_id"_s).toString());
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
    StallMeter::Figures apply, idle;
};

std::optional<Run> applyOnce(const Prepared &p, std::string &failure)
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
    // The savings page's data sets, live beside the app's own.
    std::vector<rx::Cancellable> page;
    for (const auto &[name, args] : std::initializer_list<std::pair<const char *, const char *>>{
             {"savingsGoals:getSavingsGoals", R"({"includeInactive":true})"},
             {"savingsGoals:getSavingsGoalSummary", "{}"},
             {"savingsGoals:getAllContributions", R"({"limit":50})"}})
        page.push_back(client->subscribe(name, args).subscribe([](std::string) {}, [](rx::Completion<realtime::ClientError>) {}));
    const auto settled = [&] {
        return facade->isConnected() && client->live() > 0 && !client->handled().empty() && Clock::now() - client->lastDelivered() > kQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180))) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }

    // Ten parts of 190 in all: no more than the 225 the paycheck gave before, so they stand
    // however little room the account has left.
    std::string parts = "[";
    for (qsizetype i = 0; i < p.goals.size(); ++i)
        parts += (i ? "," : "") + (R"({"goalId":")" + p.goals[i].toStdString() + R"(","amount":)" + std::to_string(10 + 2 * i) + "}");
    parts += "]";
    Run run;
    StallMeter meter;
    const std::size_t before = client->handled().size();
    std::optional<Clock::time_point> responded;
    std::optional<rx::Completion<realtime::ClientError>> ended;
    meter.start();
    const auto sent = Clock::now();
    auto call = facade->mutation("savingsGoals:allocateTransactionToGoals",
                                 backend::BackendArgs().set("transactionId", p.deposit.toStdString()).setRaw("allocations", parts))
                    .subscribe([&](std::string) { responded = Clock::now(); },
                               [&](rx::Completion<realtime::ClientError> completion) { ended = completion; });
    const bool done = runUntil([&] { return ended && responded && Clock::now() - std::max(*responded, client->lastDelivered()) > kQuiet; },
                               std::chrono::seconds(60));
    run.apply = meter.stop();
    const auto span = Clock::now() - sent;
    if (!done) {
        failure = ended && ended->isFailure() ? ended->error().message : "the split did not finish";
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

// Five splits, each on a fresh copy of the database; the counters are their medians.
void BM_SplitADepositOverTenGoalsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.deposit.isEmpty() || p.goals.size() < 10)
        return state.SkipWithError("the household was not made");
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = applyOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        std::fprintf(stderr, "split: response %.1f ms, last value %.1f ms (%d values); main thread: longest stall %.1f ms, of its own %.1f ms\n",
                     run->response, run->lastValue, run->values, run->apply.longest, run->apply.longestOwn);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, double>>{{"response_ms", run->response},
                                                                                              {"last_value_ms", run->lastValue},
                                                                                              {"values", run->values},
                                                                                              {"stall_ms", run->apply.longest},
                                                                                              {"own_stall_ms", run->apply.longestOwn},
                                                                                              {"work_ms", run->apply.longestWork},
                                                                                              {"idle_stall_ms", run->idle.longest},
                                                                                              {"idle_own_stall_ms", run->idle.longestOwn}})
            figures[name].push_back(value);
    }
    for (const auto &[name, values] : figures)
        state.counters[name] = bench::median(values);
}
BENCHMARK(BM_SplitADepositOverTenGoalsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
