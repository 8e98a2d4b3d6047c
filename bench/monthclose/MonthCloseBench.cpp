// Run it under `taskset -c 0` (one core), five repetitions. The month close on the generator's
// household (size 23 over ten years, some 100,000 transactions) with an account of its own: a
// closed October, 1,000 uncleared rows in November and December and a February of 5,000 rows,
// most of them cleared, whose reconciliation is open. Each call beside its floor in the same
// run: the reconciliation read against a plain read of the same 6,000 rows' bodies through the
// account and day index, the close against a plain update of the month's cleared rows in one
// transaction. Goals: the read at most 40 ms and three times its floor; the close at most 150 ms
// and three times its floor.
#include "BenchMonth.h"
#include "GeneratedStore.h"
#include "localbackend/functions/monthclose/MonthCloseFunctions.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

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
    GeneratedStore generated{kToday, [](FunctionTable &functions) { registerMonthCloseFunctions(functions); }};
    fenlark::bench::BenchMonth month;

    Household()
    {
        generated.store.transact([&] {
            month = fenlark::bench::addBenchMonth(generated.store, generated.household);
            return true;
        });
    }

    // The month back as it was before a close: its rows cleared, its session open.
    void reopen()
    {
        LocalDocumentStore &db = generated.store;
        db.transact([&] {
            for (const QString &id : month.cleared)
                db.patch(kTransactions, id, {{u"clearedStatus"_s, u"cleared"_s}});
            db.patch(kReconciliations, month.session, {{u"status"_s, u"open"_s}});
            db.patch(kAccounts, month.account, {{u"reconciledThrough"_s, QJsonValue::Null}});
            return true;
        });
    }

    bool close()
    {
        bool ok = false;
        generated.store.transact([&] {
            CallContext ctx{generated.store, generated.tokens, Identity{u"user_bench"_s, 0}, {}, {},
                            QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
            FunctionTable::resolveHousehold(ctx);
            const std::string args = R"({"reconciliationId":")" + month.session.toStdString() + R"("})";
            ok = bool(generated.functions.call(FunctionKind::Mutation, u"reconciliation:closeReconciliation"_s, args, ctx));
            return ok;
        });
        return ok;
    }
};

Household &household()
{
    static Household h;
    return h;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The bodies of the account's rows from November through February, through the account and day index.
void readFloor()
{
    Household &h = household();
    h.generated.plain("SELECT length(body), amount FROM documents INDEXED BY documents_by_account "
                      "WHERE tbl = 'transactions' AND household = ?1 AND account = ?2 AND day BETWEEN '2024-11-01' AND '2025-02-28'",
                      1, [&](SqliteStatement &s) { s.bind(1, h.generated.household).bind(2, h.month.account); });
}

} // namespace

static void BM_Reconciliation(benchmark::State &state)
{
    Household &h = household();
    const std::string args = R"({"accountId":")" + h.month.account.toStdString() + R"(","month":"2025-02"})";
    if (h.generated.reply("reconciliation:getReconciliation", args).empty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    const auto floorStart = Clock::now();
    for (int i = 0; i < 10; ++i)
        readFloor();
    const double floorSeconds = secondsOf(Clock::now() - floorStart) / 10;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(h.generated.reply("reconciliation:getReconciliation", args));
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
}
BENCHMARK(BM_Reconciliation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_CloseMonth(benchmark::State &state)
{
    Household &h = household();
    double seconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.reopen();
        state.ResumeTiming();
        const auto start = Clock::now();
        if (!h.close()) {
            state.SkipWithError("the close was refused");
            return;
        }
        seconds += secondsOf(Clock::now() - start);
        state.PauseTiming();
        h.reopen();
        // The floor: the same rows marked in one transaction of plain SQL.
        const auto floorStart = Clock::now();
        h.generated.store.withConnection([&](SqliteConnection &c) {
            c.exec("BEGIN");
            SqliteStatement &update = c.cached(
                "UPDATE documents SET body = json_set(body, '$.clearedStatus', 'reconciled') WHERE tbl = 'transactions' "
                "AND household = ?1 AND account = ?2 AND day BETWEEN '2025-02-01' AND '2025-02-28' "
                "AND json_extract(body, '$.clearedStatus') = 'cleared'");
            update.bind(1, h.generated.household).bind(2, h.month.account);
            update.step();
            update.reset();
            c.exec("COMMIT");
        });
        floorSeconds += secondsOf(Clock::now() - floorStart);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["mean_ms"] = seconds / n * 1e3;
    state.counters["floor_ms"] = floorSeconds / n * 1e3;
    state.counters["x_floor"] = seconds / floorSeconds;
}
BENCHMARK(BM_CloseMonth)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
