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
#include "LiveMutation.h"
#include "SavingsHousehold.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>


#include <chrono>
#include <initializer_list>
#include <optional>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kLiveToday(2025, 3, 15);

// The database made once, with 200 goals more and a deposit to split; every run opens a copy.
struct Prepared {
    QString deposit;
    QStringList goals;
    bench::PreparedHousehold household{kLiveToday, [this](localbackend::LocalBackend &backend, const QString &id) {
        auto &db = backend.store();
        backend.server().write([&] { deposit = bench::addSavings(db, id, kLiveToday); });
        for (const auto &g : db.select(localbackend::DocumentQuery::from(u"savingsGoals"_s).inHousehold(id)))
            if (goals.size() < 10 && g.value(u"isActive"_s).toBool() && !g.contains(u"fundingMode"_s)
                && g.value(u"name"_s).toString().startsWith(u"Goal "_s))
                goals.append(g.value(u"_id"_s).toString());
    }};
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

std::optional<bench::MutationRun> applyOnce(const Prepared &p, std::string &failure)
{
    const auto copy = bench::LiveCopy::open(p.household, failure);
    if (!copy)
        return std::nullopt;
    // The savings page's data sets, live beside the app's own.
    std::vector<rx::Cancellable> page;
    for (const auto &[name, args] : std::initializer_list<std::pair<const char *, const char *>>{
             {"savingsGoals:getSavingsGoals", R"({"includeInactive":true})"},
             {"savingsGoals:getSavingsGoalSummary", "{}"},
             {"savingsGoals:getAllContributions", R"({"limit":50})"}})
        page.push_back(copy->live->client->subscribe(name, args).subscribe([](std::string) {}, [](rx::Completion<realtime::ClientError>) {}));
    if (!bench::dataSetsSettled(*copy->live)) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }
    // Ten parts of 190 in all: no more than the 225 the paycheck gave before, so they stand
    // however little room the account has left.
    std::string parts = "[";
    for (qsizetype i = 0; i < p.goals.size(); ++i)
        parts += (i ? "," : "") + (R"({"goalId":")" + p.goals[i].toStdString() + R"(","amount":)" + std::to_string(10 + 2 * i) + "}");
    parts += "]";
    return bench::timeMutation(*copy->live, "savingsGoals:allocateTransactionToGoals",
                               backend::BackendArgs().set("transactionId", p.deposit.toStdString()).setRaw("allocations", parts),
                               "split", failure);
}

// Five splits, each on a fresh copy of the database; the counters are their medians.
void BM_SplitADepositOverTenGoalsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.deposit.isEmpty() || p.goals.size() < 10)
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = applyOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        figures.add("split", *run);
    }
    figures.report(state);
}
BENCHMARK(BM_SplitADepositOverTenGoalsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
