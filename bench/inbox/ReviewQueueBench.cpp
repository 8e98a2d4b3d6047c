#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/functions/inbox/ReviewFunctions.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/functions/inbox/TransferMatchFunctions.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2025, 3, 15);
constexpr int kPending = 500;

// A household of the generator's size 20 (some 10,000 transactions a year) over `years`, made
// once per length, with exactly 500 rows waiting for review (the newest) and, beside the linked
// transfers and card payments, one unlinked transfer per family in the last month.
struct Household {
    LocalDocumentStore db;
    TokenAuthority tokens;
    FunctionTable functions;
    QString id;
    qint64 transactions = 0;

    explicit Household(int years)
    {
        registerReviewFunctions(functions);
        registerTransferMatchFunctions(functions);
        db.transact([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 20;
            options.years = years;
            options.today = kToday;
            id = DemoHouseholdGenerator::generate(db, options);
            db.insert(u"members"_s, {{u"householdId"_s, id}, {u"userId"_s, u"owner"_s}, {u"role"_s, u"owner"_s}});
            const auto rows = DocumentQuery::from(u"transactions"_s).inHousehold(id);
            int pending = 0;
            for (const auto &t : db.select(DocumentQuery(rows).orderNewestFirst())) {
                const bool waits = pending < kPending && t.value(u"type"_s).toString() == u"Expense"_s;
                if (waits != (t.value(u"reviewStatus"_s).toString() == u"pending"_s))
                    db.patch(u"transactions"_s, t.value(u"_id"_s).toString(), {{u"reviewStatus"_s, waits ? u"pending"_s : u"reviewed"_s}});
                pending += waits;
            }
            std::map<QString, QString> accounts; // name → id
            for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(id)))
                accounts[a.value(u"name"_s).toString()] = a.value(u"_id"_s).toString();
            for (int unit = 1; unit <= options.size; ++unit) {
                const QDate day = kToday.addDays(-(unit % 25));
                for (const auto &[name, amount] : {std::pair{u"Everyday Checking %1"_s, -125.0 - unit}, std::pair{u"Rainy Day Savings %1"_s, 125.0 + unit}})
                    db.insert(u"transactions"_s, {{u"householdId"_s, id}, {u"accountId"_s, accounts[name.arg(unit)]},
                                                  {u"type"_s, u"Transfer"_s}, {u"amount"_s, amount}, {u"description"_s, u"Online transfer"_s},
                                                  {u"date"_s, day.toString(u"yyyy-MM-dd"_s)}, {u"month"_s, day.toString(u"yyyy-MM"_s)},
                                                  {u"reviewStatus"_s, u"reviewed"_s}});
            }
            transactions = db.count(rows);
            return true;
        });
    }

    FunctionResult call(const char *name, const std::string &json)
    {
        CallContext ctx{db, tokens, Identity{u"owner"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        return functions.call(FunctionKind::Query, QString::fromLatin1(name), json, ctx);
    }

    // As the server answers a query: its text.
    TextResult callText(const char *name, const std::string &json)
    {
        CallContext ctx{db, tokens, Identity{u"owner"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        return functions.callText(FunctionKind::Query, QString::fromLatin1(name), json, ctx);
    }

    void run(benchmark::State &state, const std::vector<std::pair<const char *, QJsonObject>> &calls)
    {
        std::vector<std::pair<const char *, std::string>> texts;
        for (const auto &[name, args] : calls)
            texts.emplace_back(name, QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString());
        for (auto _ : state)
            for (const auto &[name, json] : texts) {
                auto result = callText(name, json);
                if (!result)
                    state.SkipWithError(result.error().message.toStdString().c_str());
                benchmark::DoNotOptimize(result);
            }
        state.counters["transactions"] = double(transactions);
    }
};

Household &household(int years)
{
    static std::map<int, std::unique_ptr<Household>> made;
    auto &h = made[years];
    if (!h)
        h = std::make_unique<Household>(years);
    return *h;
}

const QJsonObject kFirstPage{{u"status"_s, u"pending"_s}, {u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 50}, {u"cursor"_s, QJsonValue()}}}};

// Ten years (arg 10) and one year (arg 1) of the same size: the window, not the history, sets the cost.
void BM_TransferSuggestions(benchmark::State &state)
{
    Household &h = household(int(state.range(0)));
    h.run(state, {{"transferMatch:getTransferSuggestions", {}}});
    state.counters["suggestions"] = double(h.call("transferMatch:getTransferSuggestions", "{}")->toArray().size());
}
BENCHMARK(BM_TransferSuggestions)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReviewQueuePage(benchmark::State &state) { household(10).run(state, {{"review:getReviewQueue", kFirstPage}}); }
BENCHMARK(BM_ReviewQueuePage)->Unit(benchmark::kMillisecond);

void BM_ReviewCounts(benchmark::State &state)
{
    Household &h = household(10);
    h.run(state, {{"review:getReviewCounts", {}}});
    state.counters["pending"] = h.call("review:getReviewCounts", "{}")->toObject().value(u"pending"_s).toDouble();
}
BENCHMARK(BM_ReviewCounts)->Unit(benchmark::kMillisecond);

// What the inbox reads of the queue at once: its first page and the lane counts.
void BM_QueueAndCounts(benchmark::State &state)
{
    household(10).run(state, {{"review:getReviewQueue", kFirstPage}, {"review:getReviewCounts", {}}});
}
BENCHMARK(BM_QueueAndCounts)->Unit(benchmark::kMillisecond);

// The floor of the inbox's first read: the rows waiting for review, their first page of 50 (and
// the one after it) by plain SQL through the status index the queue reads, bodies and all, and
// their count through the same index. The lane counts' suggestions are left out of it, so it
// bounds the pair from below.
void BM_QueueAndCountsFloor(benchmark::State &state)
{
    Household &h = household(10);
    for (auto _ : state) {
        qint64 bytes = 0;
        h.db.withConnection([&](SqliteConnection &db) {
            SqliteStatement &page = db.cached("SELECT body FROM documents INDEXED BY documents_by_status WHERE tbl = 'transactions' "
                                              "AND household = ?1 AND status = 'pending' ORDER BY day DESC, id DESC LIMIT 51");
            page.bind(1, h.id);
            while (page.step() == SqliteStatement::Step::Row)
                bytes += page.bytes(0).size();
            page.reset();
            SqliteStatement &count = db.cached("SELECT count(*) FROM documents INDEXED BY documents_by_status WHERE tbl = 'transactions' "
                                               "AND household = ?1 AND status = 'pending'");
            count.bind(1, h.id);
            if (count.step() == SqliteStatement::Step::Row)
                bytes += count.integer(0);
            count.reset();
        });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_QueueAndCountsFloor)->Unit(benchmark::kMillisecond);

} // namespace
