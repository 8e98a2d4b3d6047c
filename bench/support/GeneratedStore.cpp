/*
 * Seeds a store with a generated household and runs queries on it straight through the function
 * table. The constructor fills the data first and registers the functions after it. Both query
 * methods wrap the call in a read scope at a fixed noon clock, while the raw SQL path goes round
 * the table to the connection.
 */
#include "GeneratedStore.h"

#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

using namespace localbackend;

GeneratedStore::GeneratedStore(const QDate &today, const std::function<void(FunctionTable &)> &registerFunctions, int years,
                               const demo::AssistantDemoOptions &assistant)
    : today(today)
{
    store.transact([&] {
        DemoHouseholdGenerator::Options options;
        options.size = 23;
        options.years = years;
        options.today = today;
        options.assistant = assistant;
        household = DemoHouseholdGenerator::generate(store, options);
        // The household id comes out of generate, so the membership can only follow it. Its userId
        // must match the Identity that the queries pass.
        store.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, u"user_bench"_s}, {u"role"_s, u"owner"_s}});
        return true;
    });
    registerFunctions(functions);
}

std::string GeneratedStore::reply(const char *name, const std::string &args)
{
    // Declared before the scope that refers to it, so it is destroyed after that scope.
    ReadSet reads;
    LocalDocumentStore::ReadScope scope(store, reads);
    CallContext ctx{store, tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch()};
    auto result = functions.callText(FunctionKind::Query, QString::fromLatin1(name), args, ctx);
    return result ? std::move(*result) : std::string();
}

bool GeneratedStore::call(const char *name, const std::string &args)
{
    ReadSet reads;
    LocalDocumentStore::ReadScope scope(store, reads);
    CallContext ctx{store, tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch()};
    return bool(functions.callText(FunctionKind::Query, QString::fromLatin1(name), args, ctx));
}

void GeneratedStore::plain(const std::string &sql, int sumColumn, const std::function<void(SqliteStatement &)> &bind)
{
    store.withConnection([&](SqliteConnection &c) {
        SqliteStatement &statement = c.cached(sql);
        bind(statement);
        while (statement.step() == SqliteStatement::Step::Row)
            benchmark::DoNotOptimize(statement.real(sumColumn));
        // The statement is cached by its SQL text, and SQLite takes new bindings only on a
        // statement that has been reset.
        statement.reset();
    });
}

} // namespace fenlark::bench
