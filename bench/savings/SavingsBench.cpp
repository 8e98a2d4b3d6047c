// Run it under `taskset -c 0` (one core). The savings page's reads on the generator's household
// (size 23 over ten years, some 100,000 transactions) with 200 goals and 20,000 contributions,
// each beside its floor: a plain SQL read of the same rows through the same index, in the same
// run. Goals: the goals, the totals and the recent contributions at most 10 ms and three times
// their floor; a deposit's capacity and its parts at most 2 ms.
#include "GeneratedStore.h"
#include "SavingsHousehold.h"
#include "localbackend/functions/savings/SavingsFunctions.h"
#include "localbackend/store/SqliteStatement.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <string>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

struct Household {
    GeneratedStore generated{kToday, [](FunctionTable &functions) { registerSavingsFunctions(functions); }};
    QString deposit;

    Household()
    {
        generated.store.transact([&] {
            deposit = fenlark::bench::addSavings(generated.store, generated.household, kToday);
            return true;
        });
    }
};

Household &household()
{
    static Household h;
    return h;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The goals' bodies with the sums the store keeps per goal of its contributions, and the kept
// sums of the accounts the goals follow, each read by its key: the rows the calls read, read
// plainly. The accounts are named once, outside the floor, as the call finds them in the goals'
// bodies it has read anyway.
void goalsFloor()
{
    GeneratedStore &h = household().generated;
    static const QString accounts = [&] {
        QSet<QString> ids;
        for (const auto &g : h.store.select(DocumentQuery::from(u"savingsGoals"_s).inHousehold(h.household)))
            if (const QString id = g.value(u"accountId"_s).toString(); !id.isEmpty())
                ids.insert(id);
        QJsonArray list;
        for (const auto &id : ids)
            list.append(id);
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    }();
    const auto bindHousehold = [&](SqliteStatement &s) { s.bind(1, h.household); };
    h.plain("SELECT length(body), 0 FROM documents WHERE tbl = 'savingsGoals' AND household = ?1", 1, bindHousehold);
    h.plain("SELECT ref, cents * 1.0 FROM document_refs WHERE tbl = 'savingsContributions' AND household = ?1", 1, bindHousehold);
    h.plain("SELECT account, cents * 1.0 FROM document_sums WHERE tbl = 'transactions' AND household = ?1 AND account IN "
            "(SELECT value FROM json_each(?2))",
            1, [&](SqliteStatement &s) { s.bind(1, h.household).bind(2, accounts); });
}

// The newest 50 contributions' bodies through the day index, each with its goal's body.
void contributionsFloor()
{
    GeneratedStore &h = household().generated;
    h.plain("SELECT length(c.body) + length(g.body), c.amount FROM (SELECT body, amount FROM documents INDEXED BY documents_by_day "
            "WHERE tbl = 'savingsContributions' AND household = ?1 ORDER BY day DESC, id DESC LIMIT 50) c "
            "JOIN documents g ON g.id = json_extract(c.body, '$.goalId')",
            1, [&](SqliteStatement &s) { s.bind(1, h.household); });
}

void measure(benchmark::State &state, const char *name, const QJsonObject &args, const std::function<void()> &floor = {})
{
    GeneratedStore &h = household().generated;
    const std::string json = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
    if (h.reply(name, json).empty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    double floorSeconds = 0;
    if (floor) {
        const auto start = Clock::now();
        for (int i = 0; i < 20; ++i)
            floor();
        floorSeconds = secondsOf(Clock::now() - start) / 20;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(h.call(name, json));
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    if (floor) {
        state.counters["floor_ms"] = floorSeconds * 1e3;
        state.counters["x_floor"] = mean / floorSeconds;
    }
}

} // namespace

static void BM_SavingsGoals(benchmark::State &state)
{
    measure(state, "savingsGoals:getSavingsGoals", {{u"includeInactive"_s, true}}, goalsFloor);
}
BENCHMARK(BM_SavingsGoals)->Unit(benchmark::kMillisecond);

static void BM_SavingsSummary(benchmark::State &state)
{
    measure(state, "savingsGoals:getSavingsGoalSummary", {}, goalsFloor);
}
BENCHMARK(BM_SavingsSummary)->Unit(benchmark::kMillisecond);

static void BM_RecentContributions(benchmark::State &state)
{
    measure(state, "savingsGoals:getAllContributions", {{u"limit"_s, 50}}, contributionsFloor);
}
BENCHMARK(BM_RecentContributions)->Unit(benchmark::kMillisecond);

static void BM_DepositCapacity(benchmark::State &state)
{
    measure(state, "savingsGoals:getTransactionAllocationCapacity", {{u"transactionId"_s, household().deposit}});
}
BENCHMARK(BM_DepositCapacity)->Unit(benchmark::kMillisecond);

static void BM_DepositParts(benchmark::State &state)
{
    measure(state, "savingsGoals:getTransactionAllocations", {{u"transactionId"_s, household().deposit}});
}
BENCHMARK(BM_DepositParts)->Unit(benchmark::kMillisecond);
