/*
 * Times the category queries and the category-hiding mutation by calling the backend's function
 * table directly, in this process and on one thread. A household is generated into a store on its
 * first request and then shared by the benchmarks that ask for the same number of years. Queries
 * send fixed JSON arguments through the table and report a failed call as a benchmark error.
 * Because the ten-year store is shared, the one mutation measured here is rolled back after each
 * run, so the figures don't depend on the order in which the benchmarks run.
 */
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/dashboard/DashboardFunctions.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/demo/DemoSeeds.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixed rather than read from the clock, so that the generated rows, the time given to each call
// and the literal month 2025-03 in the arguments stay in step.
const QDate kToday(2025, 3, 15);

// A household of the generator's size 23 (some 10,000 transactions a year) over `years`, with
// the demo's categories and budgets, made once per length.
struct Household {
    LocalDocumentStore db;
    TokenAuthority tokens;
    FunctionTable functions;
    QString id;
    std::map<QString, QString> category;

    // Functions are registered first, then all rows are written in one transaction; returning true
    // keeps them. The member row names the user "owner", the same identity that call() presents.
    // Category ids are looked up by name afterwards, so the benchmarks need not know generated
    // ids.
    explicit Household(int years)
    {
        registerDashboardFunctions(functions);
        registerCategoryFunctions(functions);
        registerBudgetFunctions(functions);
        db.transact([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 23;
            options.years = years;
            options.today = kToday;
            id = DemoHouseholdGenerator::generate(db, options);
            db.insert(u"members"_s, {{u"householdId"_s, id}, {u"userId"_s, u"owner"_s}, {u"role"_s, u"owner"_s}});
            demo::seedCategoriesDemo(db, id, kToday);
            return true;
        });
        for (const auto &c : db.select(DocumentQuery::from(u"categories"_s).inHousehold(id)))
            category[c.value(u"name"_s).toString()] = c.value(u"_id"_s).toString();
    }

    // Each call gets a new context whose time is noon, local time, on the fixed day, so results
    // don't shift with the real date.
    FunctionResult call(FunctionKind kind, const char *name, const std::string &json)
    {
        CallContext ctx{db, tokens, Identity{u"owner"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        return functions.call(kind, QString::fromLatin1(name), json, ctx);
    }

    // The arguments are serialized once, before the loop, so the timing covers the call itself and
    // not the building of its JSON.
    void run(benchmark::State &state, const char *name, const QJsonObject &args)
    {
        const std::string json = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
        for (auto _ : state) {
            auto result = call(FunctionKind::Query, name, json);
            if (!result)
                state.SkipWithError(result.error().message.toStdString().c_str());
            benchmark::DoNotOptimize(result);
        }
    }
};

// A first request for a length finds a null pointer in the map and builds the household; later
// ones return the same object. Callers ask for it before their timed loop, which keeps generation
// out of the figures.
Household &household(int years)
{
    static std::map<int, std::unique_ptr<Household>> made;
    auto &h = made[years];
    if (!h)
        h = std::make_unique<Household>(years);
    return *h;
}

Household &large() { return household(10); }

void BM_TrendAllMonths(benchmark::State &state)
{
    large().run(state, "analytics:getCategoryMonthlyTrends", {{u"categoryId"_s, large().category[u"Groceries"_s]}, {u"allMonths"_s, true}});
}
BENCHMARK(BM_TrendAllMonths)->Unit(benchmark::kMillisecond);

void BM_FirstPage(benchmark::State &state)
{
    large().run(state, "transactions:getTransactionsByCategory",
                {{u"categoryId"_s, large().category[u"Groceries"_s]},
                 {u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 100}, {u"cursor"_s, QJsonValue()}}}});
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);

// The Uncategorized category's first page: its own rows and those that name no category, merged.
void BM_FirstPageUncategorized(benchmark::State &state)
{
    large().run(state, "transactions:getTransactionsByCategory",
                {{u"categoryId"_s, large().category[u"Uncategorized"_s]},
                 {u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 100}, {u"cursor"_s, QJsonValue()}}}});
}
BENCHMARK(BM_FirstPageUncategorized)->Unit(benchmark::kMillisecond);

void BM_MonthSummary(benchmark::State &state)
{
    large().run(state, "budgetRollovers:getMonthlySummary",
                {{u"month"_s, u"2025-03"_s}, {u"categoryId"_s, large().category[u"Groceries"_s]}, {u"scope"_s, u"joint"_s}});
}
BENCHMARK(BM_MonthSummary)->Unit(benchmark::kMillisecond);

// The store's three month feeds, on ten years (arg 10) and on one year (arg 1) of the same size.
void BM_MonthFeeds(benchmark::State &state)
{
    Household &h = household(int(state.range(0)));
    const std::string month = QJsonDocument(QJsonObject{{u"month"_s, u"2025-03"_s}}).toJson(QJsonDocument::Compact).toStdString();
    for (auto _ : state)
        for (const char *feed : {"analytics:getCurrentMonthBudgetBreakdown", "budgets:getBudgetsForMonth", "budgetRollovers:getMonthlySummary"}) {
            auto result = h.call(FunctionKind::Query, feed, month);
            if (!result)
                state.SkipWithError(result.error().message.toStdString().c_str());
            benchmark::DoNotOptimize(result);
        }
}
BENCHMARK(BM_MonthFeeds)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// Hiding Fuel (some 10,000 rows) moves its rows to the fallback inside one transaction: the
// time is the mutation's work up to its commit; each run is then rolled back, untimed.
void BM_HideCategory(benchmark::State &state)
{
    Household &h = large();
    const QString fuel = h.category[u"Fuel"_s];
    // Counted before the loop; the rollback puts the rows back, so the number holds for each
    // iteration.
    state.counters["rows"] = double(CategoryLines::count(h.db, DocumentQuery::from(u"transactions"_s).inHousehold(h.id), fuel));
    const std::string json = QJsonDocument(QJsonObject{{u"categoryId"_s, fuel}}).toJson(QJsonDocument::Compact).toStdString();
    for (auto _ : state) {
        h.db.transact([&] {
            QElapsedTimer timer;
            timer.start();
            auto result = h.call(FunctionKind::Mutation, "categories:deleteCategory", json);
            // Manual time is given in seconds: 25,000,000 ns becomes 0.025, reported as 25 ms. It
            // is read before the lambda returns, which leaves the rollback out.
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            if (!result)
                state.SkipWithError(result.error().message.toStdString().c_str());
            // False makes the transaction roll back, so the next iteration again finds Fuel with
            // its rows.
            return false;
        });
    }
}
BENCHMARK(BM_HideCategory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
