// Run it under `taskset -c 0` (one core). The debt plan's backend on the generator's household
// (size 23 over ten years) with 50 debts more, whose plan runs 480 months, one in five on a card
// or loan account, and 5,000 payments on them. Each figure comes with its floor measured in the same run. Goals: the engine at most
// 0.5 ms a method and three times its floor (the same debt-months of interest and payments
// alone); the debts at most 3 ms and three times a plain indexed read of the same debts and
// payments (beside it the read of the debts and their kept sums, what the call reads); the
// simulation with its JSON at most 8 ms; a priced target at most 10 ms; every live debt query
// re-run after one write at most 40 ms, none reading a transaction's body.
#include "DebtHousehold.h"
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/debt/DebtFunctions.h"
#include "localbackend/functions/debt/HouseholdDebts.h"
#include "localbackend/functions/debt/PayoffEngine.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace fenlark;
using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);
GeneratedStore &household()
{
    static GeneratedStore h(kToday, [](FunctionTable &functions) { registerDebtFunctions(functions); });
    static const bool filled = [] {
        h.store.transact([&] {
            bench::addDebts(h.store, h.household, kToday);
            return true;
        });
        return true;
    }();
    (void)filled;
    return h;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double meanOf(int n, const std::function<void()> &work)
{
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

// The engine's input: the household's active debts as the functions read them.
std::vector<payoff::Debt> engineInput()
{
    GeneratedStore &h = household();
    CallContext ctx{h.store, h.tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
    FunctionTable::resolveHousehold(ctx);
    return debts::engineDebts(debts::active(ctx), debts::today(ctx));
}

// The floor of a run: every debt-month's interest and payment, with no order and no budget.
double floorRun(const std::vector<payoff::Debt> &debts, int months)
{
    double sum = 0;
    std::vector<double> balance(debts.size());
    for (std::size_t i = 0; i < debts.size(); ++i)
        balance[i] = debts[i].balance;
    for (int m = 0; m < months; ++m)
        for (std::size_t i = 0; i < debts.size(); ++i) {
            const double interest = balance[i] * debts[i].rate / 1200.0;
            const double pay = std::min(debts[i].payment, balance[i] + interest);
            balance[i] += interest - pay;
            sum += pay;
        }
    return sum;
}

void engine(benchmark::State &state, payoff::Method method)
{
    const auto debts = engineInput();
    const auto totals = payoff::run(debts, method, 0);
    const double floorSeconds = meanOf(50, [&] { benchmark::DoNotOptimize(floorRun(debts, totals.months)); });
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(payoff::run(debts, method, 0));
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["debts"] = double(debts.size());
    state.counters["months"] = totals.months;
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
}

void measure(benchmark::State &state, const char *name, const std::string &args, const std::function<void()> &floor)
{
    GeneratedStore &h = household();
    if (h.reply(name, args).empty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    const double floorSeconds = floor ? meanOf(20, floor) : 0;
    double seconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string reply = h.reply(name, args);
        seconds += secondsOf(Clock::now() - start);
        bytes = reply.size();
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["reply_kb"] = double(bytes) / 1024;
    if (floor) {
        state.counters["floor_ms"] = floorSeconds * 1e3;
        state.counters["x_floor"] = mean / floorSeconds;
    }
}

// The debts and their payments' sums, read plainly through the same indexes.
void debtsFloor()
{
    GeneratedStore &h = household();
    h.plain("SELECT body, amount FROM documents WHERE tbl = 'debts' AND household = ?1", 1,
            [&](SqliteStatement &s) { s.bind(1, h.household); });
    h.plain("SELECT ref, total(amount) FROM documents WHERE tbl = 'debtPayments' AND household = ?1 AND ref IS NOT NULL GROUP BY ref", 1,
            [&](SqliteStatement &s) { s.bind(1, h.household); });
}

// The same debts with their payments' sums as the store keeps them per debt, and the accounts
// the linked ones owe on with their kept sums and recorded values: the rows the call reads, and
// a lower bound well under the payments' read above. The accounts are named once, outside the
// floor, as the call finds them in the debts' bodies it has read anyway.
void keptDebtsFloor()
{
    GeneratedStore &h = household();
    static const QString accounts = [&] {
        QJsonArray ids;
        for (const auto &d : h.store.select(DocumentQuery::from(kDebts).inHousehold(h.household)))
            if (const QString id = d.value(u"accountId"_s).toString(); !id.isEmpty())
                ids.append(id);
        return QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact));
    }();
    const auto bindHousehold = [&](SqliteStatement &s) { s.bind(1, h.household); };
    const auto bindAccounts = [&](SqliteStatement &s) { s.bind(1, h.household).bind(2, accounts); };
    h.plain("SELECT body, 0.0 FROM documents WHERE tbl = 'debts' AND household = ?1", 1, bindHousehold);
    h.plain("SELECT ref, cents * 1.0 FROM document_refs WHERE tbl = 'debtPayments' AND household = ?1", 1, bindHousehold);
    h.plain("SELECT body, 0.0 FROM documents WHERE tbl = 'accounts' AND household = ?1 AND id IN (SELECT value FROM json_each(?2))", 1,
            bindAccounts);
    h.plain("SELECT account, cents * 1.0 FROM document_sums WHERE tbl = 'transactions' AND household = ?1", 1, bindHousehold);
    h.plain("SELECT body, 0.0 FROM documents WHERE tbl = 'accountValues' AND household = ?1 AND account IN (SELECT value FROM json_each(?2))",
            1, bindAccounts);
}

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

} // namespace

static void BM_EngineAvalanche(benchmark::State &state) { engine(state, payoff::Method::Avalanche); }
BENCHMARK(BM_EngineAvalanche)->Unit(benchmark::kMicrosecond);

static void BM_EngineSnowball(benchmark::State &state) { engine(state, payoff::Method::Snowball); }
BENCHMARK(BM_EngineSnowball)->Unit(benchmark::kMicrosecond);

static void BM_GetDebts(benchmark::State &state)
{
    measure(state, "debts:getDebts", "{}", debtsFloor);
    const double kept = meanOf(20, keptDebtsFloor);
    state.counters["kept_floor_ms"] = kept * 1e3;
    state.counters["x_kept_floor"] = state.counters["mean_ms"] / (kept * 1e3);
    // The debts whose balance is read from their account.
    GeneratedStore &h = household();
    int linked = 0;
    for (const auto &d : h.store.select(DocumentQuery::from(kDebts).inHousehold(h.household)))
        linked += d.value(u"isActive"_s).toBool() && !d.value(u"accountId"_s).toString().isEmpty();
    state.counters["linked_debts"] = linked;
}
BENCHMARK(BM_GetDebts)->Unit(benchmark::kMillisecond);

static void BM_Simulation(benchmark::State &state)
{
    measure(state, "debts:getDebtPayoffSimulation", json({{u"strategy"_s, u"avalanche"_s}, {u"monthlyExtraPayment"_s, 0}}), {});
}
BENCHMARK(BM_Simulation)->Unit(benchmark::kMillisecond);

static void BM_RecommendedPlan(benchmark::State &state)
{
    measure(state, "debtPlan:getRecommendedPlan",
            json({{u"strategy"_s, u"avalanche"_s}, {u"monthlyExtraPayment"_s, 150}, {u"targetPayoffDate"_s, u"2045-01-01"_s}}), {});
}
BENCHMARK(BM_RecommendedPlan)->Unit(benchmark::kMillisecond);

// A payment recorded, then every live debt query of the store and the page's feed run again,
// as the server re-runs those whose reads the write meets.
static void BM_LiveQueriesAfterAWrite(benchmark::State &state)
{
    GeneratedStore &h = household();
    const std::pair<const char *, std::string> live[] = {
        {"debts:getDebts", json({{u"includeInactive"_s, false}})},
        {"debts:getDebts", json({{u"includeInactive"_s, true}})},
        {"debts:getDebtSummary", "{}"},
        {"debts:getPayoffStrategy", "{}"},
        {"debtPlan:comparePayoffMethods", "{}"},
        {"debtPlan:comparePayoffMethods", json({{u"monthlyExtraPayment"_s, 100}})},
        {"debtPlan:getDebtNextActions", "{}"},
        {"debts:getDebtPayoffSimulation", json({{u"strategy"_s, u"avalanche"_s}, {u"monthlyExtraPayment"_s, 0}})},
    };
    const QString debt = h.store.select(DocumentQuery::from(kDebts).inHousehold(h.household).take(1)).first().value(u"_id"_s).toString();
    // Which of them read a transaction's body (a sum over their keys is no such read).
    int readingRows = 0;
    for (const auto &[name, args] : live) {
        ReadSet reads;
        {
            LocalDocumentStore::ReadScope scope(h.store, reads);
            CallContext ctx{h.store, h.tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
            benchmark::DoNotOptimize(h.functions.callText(FunctionKind::Query, QString::fromLatin1(name), args, ctx));
        }
        for (const auto &r : reads)
            if (r.table == kTransactions && !r.keysOnly) {
                ++readingRows;
                break;
            }
    }
    double seconds = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.store.insert(kDebtPayments, {{u"householdId"_s, h.household}, {u"debtId"_s, debt}, {u"amount"_s, 10.0 + round++},
                                       {u"principalPaid"_s, 10.0}, {u"interestPaid"_s, 0.0}, {u"date"_s, u"2025-03-15"_s}});
        state.ResumeTiming();
        const auto start = Clock::now();
        for (const auto &[name, args] : live)
            benchmark::DoNotOptimize(h.reply(name, args));
        seconds += secondsOf(Clock::now() - start);
    }
    state.counters["mean_ms"] = seconds / double(state.iterations()) * 1e3;
    state.counters["reading_transactions"] = readingRows;
}
BENCHMARK(BM_LiveQueriesAfterAWrite)->Unit(benchmark::kMillisecond);
