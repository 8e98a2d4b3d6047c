// A row ticked in the month close as the app lives through it: the embedded backend on its own
// thread with the generator's 100,000-transaction household (size 23 over ten years) and the
// month close benches' account (a February of 5,000 rows and 1,000 older uncleared), the real
// client and the facade on this thread, the window's, with every app-wide data set and the month
// close's two live loads armed and settled. Timed from sending "reconciliation:setTransactionCleared"
// through the facade to its response and to the new reconciliation handled on this thread; beside
// them the longest time this thread could not have taken input meanwhile, and the floor: the same
// reconciliation asked for afresh (one run of its query and its trip back) in the same run.
// Goals: at most 60 ms to the new reconciliation; the window thread never blocked over 2 ms.
//
// Run it under `taskset -c 0`: all threads on one core.
#include "BenchMonth.h"
#include "LiveMutation.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace fenlark;

namespace {

const QDate kLiveToday(2025, 3, 15);
constexpr const char *kDetail = "reconciliation:getReconciliation";

struct Prepared {
    bench::BenchMonth month;
    bench::PreparedHousehold household{kLiveToday, [this](localbackend::LocalBackend &backend, const QString &id) {
        backend.server().write([&] { month = bench::addBenchMonth(backend.store(), id); });
    }};
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

struct MarkRun {
    bench::MutationRun mutation;
    double detail = 0; // sending the mark to the new reconciliation handled here
    double floor = 0;  // asking for the same reconciliation afresh to its value handled here
};

std::optional<MarkRun> markOnce(const Prepared &p, std::string &failure)
{
    const auto copy = bench::LiveCopy::open(p.household, failure);
    if (!copy)
        return std::nullopt;
    auto &client = *copy->live->client;
    const std::string account = p.month.account.toStdString();
    const std::string detailArgs = R"({"accountId":")" + account + R"(","month":"2025-02"})";
    // The month close's two live loads, beside the app's own.
    std::vector<rx::Cancellable> page;
    for (const auto &[name, args] : {std::pair<std::string, std::string>{kDetail, detailArgs},
                                     {"reconciliation:getAccountBankCheck",
                                      R"({"accountId":")" + account + R"(","month":"2025-02","today":"2025-03-15"})"}})
        page.push_back(client.subscribe(name, args).subscribe([](std::string) {}, [](rx::Completion<realtime::ClientError>) {}));
    if (!bench::dataSetsSettled(*copy->live)) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }
    const std::size_t before = client.handled().size();
    const auto sent = bench::Clock::now();
    auto mutation = bench::timeMutation(*copy->live, "reconciliation:setTransactionCleared",
                                        backend::BackendArgs().set("transactionId", p.month.uncleared.front().toStdString()).set("cleared", true),
                                        "mark", failure);
    if (!mutation)
        return std::nullopt;
    MarkRun run{*mutation};
    for (std::size_t i = before; i < client.handled().size(); ++i)
        if (client.handled()[i].name == kDetail && client.handled()[i].args == detailArgs)
            run.detail = bench::msBetween(sent, client.handled()[i].at);
    if (run.detail == 0) {
        failure = "the mark brought no new reconciliation";
        return std::nullopt;
    }
    // The floor: the same reconciliation, its arguments in another order so that it is a query of
    // its own, asked for once.
    const std::string again = R"({"month":"2025-02","accountId":")" + account + R"("})";
    const std::size_t asked = client.handled().size();
    const auto start = bench::Clock::now();
    auto once = client.subscribe(kDetail, again).subscribe([](std::string) {}, [](rx::Completion<realtime::ClientError>) {});
    const bool answered = bench::runUntil(
        [&] {
            for (std::size_t i = asked; i < client.handled().size(); ++i)
                if (client.handled()[i].args == again)
                    return true;
            return false;
        },
        std::chrono::seconds(30));
    if (!answered) {
        failure = "the reconciliation asked for afresh did not come";
        return std::nullopt;
    }
    for (std::size_t i = asked; i < client.handled().size(); ++i)
        if (client.handled()[i].args == again) {
            run.floor = bench::msBetween(start, client.handled()[i].at);
            break;
        }
    once.cancel();
    return run;
}

// Five marks, each on a fresh copy of the database; the counters are their medians.
void BM_MarkARowLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.month.uncleared.empty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = markOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->detail / 1000);
        figures.add("mark", run->mutation);
        std::fprintf(stderr, "mark: new reconciliation %.1f ms; asked for afresh %.1f ms\n", run->detail, run->floor);
        figures.add("detail_ms", run->detail);
        figures.add("floor_ms", run->floor);
        figures.add("x_floor", run->detail / run->floor);
    }
    figures.report(state);
}
BENCHMARK(BM_MarkARowLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
