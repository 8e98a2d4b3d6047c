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
#include <QJsonDocument>
#include <QJsonObject>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2025, 3, 15);
constexpr int kThreads = 1'000;

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// The generator's household (100,000 transactions) whose owner took over the demo's
// conversations and has a thousand more, each a question and its answer.
GeneratedStore &household()
{
    static GeneratedStore h(kToday, [](FunctionTable &functions) { registerAssistantFunctions(functions); });
    static const bool seeded = [] {
        h.store.transact([&] {
            assistant::handOverWaitingRecords(h.store, h.household, u"user_bench"_s);
            const double noon = double(QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch());
            for (int i = 0; i < kThreads; ++i) {
                const QString id = h.store.insert(kIntelligenceThreads, {{u"householdId"_s, h.household}, {u"userId"_s, u"user_bench"_s},
                                                                          {u"title"_s, u"Question %1"_s.arg(i)}, {u"lastMessageAt"_s, noon - i * 60'000.0},
                                                                          {u"unread"_s, false}, {u"archived"_s, false}});
                for (const char *role : {"user", "assistant"})
                    h.store.insert(kIntelligenceMessages, {{u"householdId"_s, h.household}, {u"userId"_s, u"user_bench"_s}, {u"threadId"_s, id},
                                                           {u"role"_s, QString::fromLatin1(role)}, {u"text"_s, u"Hello"_s}, {u"status"_s, u"done"_s}});
            }
            return true;
        });
        return true;
    }();
    Q_UNUSED(seeded);
    return h;
}

CallContext asOwner()
{
    GeneratedStore &h = household();
    CallContext ctx{h.store, h.tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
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

// The floor: February's Groceries lines through the category index the answer reads.
void BM_GroceriesLastMonthFloor(benchmark::State &state)
{
    const QString groceries = categoryId("Groceries");
    for (auto _ : state)
        household().plain("SELECT day, amount FROM document_lines INDEXED BY document_lines_by_category "
                          "WHERE tbl = 'transactions' AND household = ?1 AND category = ?2 AND day >= '2025-02-01' AND day <= '2025-02-99'",
                          1, [&](SqliteStatement &s) { s.bind(1, household().household).bind(2, groceries); });
}
BENCHMARK(BM_GroceriesLastMonthFloor)->Unit(benchmark::kMillisecond);

void BM_WhereToCutBack(benchmark::State &state) { answerOf(state, "Where could we cut back?"); }
BENCHMARK(BM_WhereToCutBack)->Unit(benchmark::kMillisecond);

// The floor: every line of the three months before this one through the day index, by category.
void BM_WhereToCutBackFloor(benchmark::State &state)
{
    for (auto _ : state)
        household().plain("SELECT category, cents FROM document_lines INDEXED BY document_lines_by_day "
                          "WHERE household = ?1 AND day >= '2024-12-01' AND day <= '2025-02-99'",
                          1, [&](SqliteStatement &s) { s.bind(1, household().household); });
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
    for (auto _ : state)
        call(state, FunctionKind::Query, "intelligence/chat:listThreads", {{u"limit"_s, 20}});
}
BENCHMARK(BM_HistoryFirstPage)->Unit(benchmark::kMillisecond);

void BM_HistorySearch(benchmark::State &state)
{
    for (auto _ : state)
        call(state, FunctionKind::Query, "intelligence/chat:listThreads", {{u"limit"_s, 50}, {u"query"_s, u"question 99"_s}});
}
BENCHMARK(BM_HistorySearch)->Unit(benchmark::kMillisecond);

// Delete-all as the app does it: pages of 50, each conversation a mutation of its own; the
// whole pass is rolled back afterwards, untimed.
void BM_DeleteAll(benchmark::State &state)
{
    GeneratedStore &h = household();
    for (auto _ : state) {
        h.store.transact([&] {
            QElapsedTimer timer;
            timer.start();
            for (;;) {
                CallContext ctx = asOwner();
                auto page = h.functions.call(FunctionKind::Query, u"intelligence/chat:listThreads"_s, json({{u"limit"_s, 50}}), ctx);
                if (!page || page->toArray().isEmpty())
                    break;
                for (const auto &row : page->toArray())
                    call(state, FunctionKind::Mutation, "intelligence/chat:deleteThread", {{u"threadId"_s, row.toObject().value(u"threadId"_s)}});
            }
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            return false;
        });
    }
}
BENCHMARK(BM_DeleteAll)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
