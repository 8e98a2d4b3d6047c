// Run it under `taskset -c 0` (one core), with --benchmark_repetitions=5 for medians. The
// assistant's backend on the generator's household (100,000 transactions) whose owner took over
// the demo's conversations and 1,000 more (the generator's option), each figure beside its floor
// measured in the same run. Goals: "groceries last month" at most 3 ms and 1.5 times a plain
// read of February's Groceries lines through the category index; "where could we cut back" at
// most 15 ms and twice a plain sum by category of the three months' lines through the day index
// (both floors with the household's accounts and categories the answers read as well); the
// history's first page at most 3 ms, a search at most 5 ms (beside plain reads of the same
// conversations through the status index) and deleting all 1,000 as the app does at most 3 s.
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/AssistantFunctions.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2025, 3, 15);
constexpr int kThreads = 1'000;
const QString kOwner = u"user_bench"_s;

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

GeneratedStore &household()
{
    static GeneratedStore h(kToday, [](FunctionTable &functions) { registerAssistantFunctions(functions); }, 10,
                            demo::AssistantDemoOptions{true, 0, kThreads});
    static const bool handedOver = [] {
        h.store.transact([&] {
            assistant::handOverWaitingRecords(h.store, h.household, kOwner);
            return true;
        });
        return true;
    }();
    Q_UNUSED(handedOver);
    return h;
}

CallContext asOwner()
{
    GeneratedStore &h = household();
    CallContext ctx{h.store, h.tokens, Identity{kOwner, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
    FunctionTable::resolveHousehold(ctx);
    return ctx;
}

QString categoryId(const char *name)
{
    for (const auto &c : household().store.select(DocumentQuery::from(kCategories).inHousehold(household().household)))
        if (c.value(u"name"_s).toString() == QLatin1String(name))
            return c.value(u"_id"_s).toString();
    return {};
}

void answerOf(benchmark::State &state, const char *question)
{
    household(); // made once, untimed
    for (auto _ : state) {
        const CallContext ctx = asOwner();
        auto reply = assistant::answer(ctx, {QString::fromLatin1(question), kToday, u"UTC"_s, std::nullopt});
        benchmark::DoNotOptimize(reply);
    }
}

// ---- the responder against plain SQL over the lines it reads ----

void BM_GroceriesLastMonth(benchmark::State &state) { answerOf(state, "How much did I spend on groceries last month?"); }
BENCHMARK(BM_GroceriesLastMonth)->Unit(benchmark::kMillisecond);

// The other members' private accounts, which the owner does not see, as the JSON list the
// lines' plain reads leave out.
QString hiddenAccounts()
{
    QJsonArray ids;
    const CallContext ctx = asOwner();
    for (const auto &id : ctx.hiddenAccounts())
        ids.append(id);
    return QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact));
}

// The household's accounts (whose private ones the asker may not see) and categories (the one
// the question names), plainly through the household index.
void plainAccountsAndCategories()
{
    for (const char *sql : {"SELECT body FROM documents INDEXED BY documents_by_household WHERE tbl = 'accounts' AND household = ?1",
                            "SELECT body FROM documents INDEXED BY documents_by_household WHERE tbl = 'categories' AND household = ?1"})
        household().plain(sql, 0, [&](SqliteStatement &s) { s.bind(1, household().household); });
}

// The floor: the accounts and categories the answer reads, and February's Groceries lines on the
// accounts the asker sees through the category index, summed by their kind of money (spent or
// given back), which the index does not hold.
void BM_GroceriesLastMonthFloor(benchmark::State &state)
{
    const QString groceries = categoryId("Groceries"), hidden = hiddenAccounts();
    for (auto _ : state) {
        plainAccountsAndCategories();
        household().plain("SELECT kind, total(amount) FROM document_lines INDEXED BY document_lines_by_category "
                          "WHERE tbl = 'transactions' AND household = ?1 AND category = ?2 AND day >= '2025-02-01' AND day <= '2025-02-99' "
                          "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?3))) GROUP BY kind",
                          1, [&](SqliteStatement &s) { s.bind(1, household().household).bind(2, groceries).bind(3, hidden); });
    }
}
BENCHMARK(BM_GroceriesLastMonthFloor)->Unit(benchmark::kMillisecond);

void BM_WhereToCutBack(benchmark::State &state) { answerOf(state, "Where could we cut back?"); }
BENCHMARK(BM_WhereToCutBack)->Unit(benchmark::kMillisecond);

// The floor: the accounts and categories the answer reads, and every category line of the
// three months before this one on the accounts the asker sees, read plainly through the day
// index and added up inside SQLite (as the answer's visitor adds them up row by row), without
// the answer's grouping by category.
void BM_WhereToCutBackFloor(benchmark::State &state)
{
    const QString hidden = hiddenAccounts();
    for (auto _ : state) {
        plainAccountsAndCategories();
        household().plain("SELECT count(*), total(cents) FROM document_lines INDEXED BY document_lines_by_day "
                          "WHERE household = ?1 AND day >= '2024-12-01' AND day <= '2025-02-99' "
                          "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?2)))",
                          1, [&](SqliteStatement &s) { s.bind(1, household().household).bind(2, hidden); });
    }
}
BENCHMARK(BM_WhereToCutBackFloor)->Unit(benchmark::kMillisecond);

// ---- the history of a thousand conversations ----

void call(benchmark::State &state, FunctionKind kind, const char *name, const QJsonObject &args)
{
    CallContext ctx = asOwner();
    auto result = household().functions.call(kind, QString::fromLatin1(name), json(args), ctx);
    if (!result)
        state.SkipWithError(result.error().message.toStdString().c_str());
    benchmark::DoNotOptimize(result);
}

void BM_HistoryFirstPage(benchmark::State &state)
{
    household();
    for (auto _ : state)
        call(state, FunctionKind::Query, "intelligence/chat:listThreads", {{u"limit"_s, 20}});
}
BENCHMARK(BM_HistoryFirstPage)->Unit(benchmark::kMillisecond);

// The floor: the first page's documents through the status index, newest first.
void BM_HistoryFirstPageFloor(benchmark::State &state)
{
    household();
    for (auto _ : state)
        household().plain("SELECT body FROM documents INDEXED BY documents_by_status WHERE tbl = 'intelligenceThreads' AND household = ?1 "
                          "AND status = 'open' AND person = ?2 ORDER BY day DESC, id DESC LIMIT 20",
                          0, [&](SqliteStatement &s) { s.bind(1, household().household).bind(2, kOwner); });
}
BENCHMARK(BM_HistoryFirstPageFloor)->Unit(benchmark::kMillisecond);

void BM_HistorySearch(benchmark::State &state)
{
    household();
    for (auto _ : state)
        call(state, FunctionKind::Query, "intelligence/chat:listThreads", {{u"limit"_s, 50}, {u"query"_s, u"question 99"_s}});
}
BENCHMARK(BM_HistorySearch)->Unit(benchmark::kMillisecond);

// The floor: every open conversation's document through the status index, which a search reads.
void BM_HistorySearchFloor(benchmark::State &state)
{
    household();
    for (auto _ : state)
        household().plain("SELECT body FROM documents INDEXED BY documents_by_status WHERE tbl = 'intelligenceThreads' AND household = ?1 "
                          "AND status = 'open' AND person = ?2 ORDER BY day DESC, id DESC",
                          0, [&](SqliteStatement &s) { s.bind(1, household().household).bind(2, kOwner); });
}
BENCHMARK(BM_HistorySearchFloor)->Unit(benchmark::kMillisecond);

// Delete-all as the app does it: pages of 50, open and archived, each conversation a mutation of
// its own; the whole pass is rolled back afterwards, untimed.
void BM_DeleteAll(benchmark::State &state)
{
    GeneratedStore &h = household();
    for (auto _ : state) {
        int deleted = 0;
        h.store.transact([&] {
            QElapsedTimer timer;
            timer.start();
            for (const bool archived : {false, true})
                for (;;) {
                    CallContext ctx = asOwner();
                    auto page = h.functions.call(FunctionKind::Query, u"intelligence/chat:listThreads"_s,
                                                 json({{u"limit"_s, 50}, {u"archived"_s, archived}}), ctx);
                    if (!page || page->toArray().isEmpty())
                        break;
                    for (const auto &row : page->toArray()) {
                        call(state, FunctionKind::Mutation, "intelligence/chat:deleteThread", {{u"threadId"_s, row.toObject().value(u"threadId"_s)}});
                        ++deleted;
                    }
                }
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            return false;
        });
        state.counters["deleted"] = deleted;
    }
}
BENCHMARK(BM_DeleteAll)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace
