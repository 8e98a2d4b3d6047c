// Run it under `taskset -c 0` (one core), five repetitions. The month close on the generator's
// household (size 23 over ten years, some 100,000 transactions) with an account of its own: a
// closed October, 1,000 uncleared rows in November and December and a February of 5,000 rows,
// most of them cleared, whose reconciliation is open. Each call beside its floor in the same
// run: the reconciliation read against a plain read of the same 6,000 rows' bodies through the
// account and day index, the close against a plain update of the month's cleared rows in one
// transaction. Goals: the read at most 40 ms and three times its floor; the close at most 150 ms
// and three times its floor.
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
constexpr int kMonthRows = 5000;
constexpr int kOlderRows = 1000;

struct Household {
    GeneratedStore generated{kToday, [](FunctionTable &functions) { registerMonthCloseFunctions(functions); }};
    QString account, session;
    std::vector<QString> cleared; // the month's rows marked cleared
    double clearedTotal = 0;

    Household()
    {
        LocalDocumentStore &db = generated.store;
        const auto inHousehold = [&](QJsonObject doc) {
            doc.insert(u"householdId"_s, generated.household);
            return doc;
        };
        db.transact([&] {
            account = db.insert(kAccounts, inHousehold({{u"name"_s, u"Bench Checking"_s}, {u"type"_s, u"Checking"_s},
                                                        {u"last4"_s, u"0001"_s}, {u"openingBalance"_s, 0.0},
                                                        {u"isActive"_s, true}, {u"visibility"_s, u"shared"_s}}));
            db.insert(kReconciliations, inHousehold({{u"accountId"_s, account}, {u"month"_s, u"2024-10"_s}, {u"status"_s, u"closed"_s},
                                                     {u"statementEndBalance"_s, 0.0}, {u"systemEndBalance"_s, 0.0},
                                                     {u"difference"_s, 0.0}}));
            const auto row = [&](const QDate &day, double amount, bool isCleared) {
                QJsonObject doc{{u"accountId"_s, account}, {u"type"_s, u"Expense"_s}, {u"amount"_s, amount},
                                {u"description"_s, u"Corner shop"_s}, {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                                {u"month"_s, day.toString(u"yyyy-MM"_s)}, {u"reviewStatus"_s, u"reviewed"_s}};
                if (isCleared)
                    doc.insert(u"clearedStatus"_s, u"cleared"_s);
                return db.insert(kTransactions, inHousehold(doc));
            };
            for (int i = 0; i < kOlderRows; ++i)
                row(QDate(2024, 11, 1).addDays(i % 61), -(1.0 + i % 40), false);
            for (int i = 0; i < kMonthRows; ++i) {
                const double amount = -(0.5 + (i % 97) / 4.0);
                const bool isCleared = i % 5 != 0;
                const QString id = row(QDate(2025, 2, 1).addDays(i % 28), amount, isCleared);
                if (isCleared) {
                    cleared.push_back(id);
                    clearedTotal += amount;
                }
            }
            session = db.insert(kReconciliations, inHousehold({{u"accountId"_s, account}, {u"month"_s, u"2025-02"_s}, {u"status"_s, u"open"_s},
                                                               {u"statementEndBalance"_s, std::round(clearedTotal * 100) / 100},
                                                               {u"systemEndBalance"_s, 0.0}, {u"difference"_s, 0.0}}));
            return true;
        });
    }

    // The month back as it was before a close: its rows cleared, its session open.
    void reopen()
    {
        LocalDocumentStore &db = generated.store;
        db.transact([&] {
            for (const QString &id : cleared)
                db.patch(kTransactions, id, {{u"clearedStatus"_s, u"cleared"_s}});
            db.patch(kReconciliations, session, {{u"status"_s, u"open"_s}});
            db.patch(kAccounts, account, {{u"reconciledThrough"_s, QJsonValue::Null}});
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
            const std::string args = R"({"reconciliationId":")" + session.toStdString() + R"("})";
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
                      1, [&](SqliteStatement &s) { s.bind(1, h.generated.household).bind(2, h.account); });
}

} // namespace

static void BM_Reconciliation(benchmark::State &state)
{
    Household &h = household();
    const std::string args = R"({"accountId":")" + h.account.toStdString() + R"(","month":"2025-02"})";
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
            update.bind(1, h.generated.household).bind(2, h.account);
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
