#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/auth/TokenAuthority.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <memory>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2025, 3, 15);
constexpr int kSeries = 500;
// The rows of the series whose history is read: as many on either household, spread over the
// whole of its history, so that both answers are the same size.
constexpr int kHistoryRows = 120;

// A household of the generator's size 23 (some 10,000 transactions a year) over `years`, whose
// rows are paid by 500 series: the generator's bills, and per family its pay, interest, fuel,
// savings transfer and each shop it goes to. The partner keeps a private account, so that the
// owner's reads leave an account out, as they do in the app.
struct Household {
    LocalDocumentStore db;
    TokenAuthority tokens;
    FunctionTable functions;
    QString id;
    QString historySeries;

    explicit Household(int years)
    {
        registerRecurringFunctions(functions);
        db.transact([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 23;
            options.years = years;
            options.today = kToday;
            id = DemoHouseholdGenerator::generate(db, options);
            db.insert(u"members"_s, {{u"householdId"_s, id}, {u"userId"_s, u"owner"_s}, {u"role"_s, u"owner"_s}});
            db.insert(u"accounts"_s, {{u"householdId"_s, id}, {u"name"_s, u"Jordan's Checking"_s}, {u"type"_s, u"Checking"_s},
                                      {u"visibility"_s, u"private"_s}, {u"ownerUserId"_s, u"partner"_s}});
            addSeries();
            return true;
        });
    }

    void addSeries()
    {
        const auto all = db.select(DocumentQuery::from(u"transactions"_s).inHousehold(id));
        qint64 count = db.count(DocumentQuery::from(u"recurringSeries"_s).inHousehold(id));
        // One series per family and payee; the rows of each go to it.
        std::map<std::pair<QString, QString>, QString> byPayee;
        std::vector<QJsonObject> groceries;
        QString card0;
        for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(id)))
            if (a.value(u"name"_s).toString() == u"Cashback Card 1"_s)
                card0 = a.value(u"_id"_s).toString();
        for (const auto &t : all) {
            if (t.contains(u"recurringSeriesId"_s))
                continue;
            const QString account = t.value(u"accountId"_s).toString();
            const QString payee = t.value(u"merchantName"_s).toString(t.value(u"description"_s).toString());
            if (account == card0 && t.value(u"merchantName"_s).toString() == u"Fresh Market"_s)
                groceries.push_back(t);
            const auto key = std::pair{account, payee};
            auto found = byPayee.find(key);
            if (found == byPayee.end()) {
                if (count >= kSeries - 1)
                    continue;
                const bool in = t.value(u"amount"_s).toDouble() > 0;
                const QString series = db.insert(u"recurringSeries"_s,
                    {{u"householdId"_s, id}, {u"name"_s, payee}, {u"accountId"_s, account}, {u"categoryId"_s, t.value(u"categoryId"_s)},
                     {u"amount"_s, std::abs(t.value(u"amount"_s).toDouble())}, {u"cadence"_s, u"weekly"_s},
                     {u"kind"_s, in ? u"paycheck"_s : u"other"_s}, {u"direction"_s, in ? u"inflow"_s : u"outflow"_s},
                     {u"status"_s, count % 3 == 0 ? u"detected"_s : u"confirmed"_s}});
                found = byPayee.emplace(key, series).first;
                ++count;
            }
            db.patch(u"transactions"_s, t.value(u"_id"_s).toString(), {{u"recurringSeriesId"_s, found->second}});
        }
        // The series whose history is read: rows of one shop spread over every year.
        historySeries = db.insert(u"recurringSeries"_s, {{u"householdId"_s, id}, {u"name"_s, u"Fresh Market run"_s}, {u"accountId"_s, card0},
                                                         {u"amount"_s, 60.0}, {u"cadence"_s, u"irregular"_s}, {u"kind"_s, u"other"_s},
                                                         {u"direction"_s, u"outflow"_s}, {u"status"_s, u"confirmed"_s}});
        std::sort(groceries.begin(), groceries.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(u"date"_s).toString() < b.value(u"date"_s).toString();
        });
        const std::size_t n = groceries.size();
        for (int i = 0; i < kHistoryRows && n > 0; ++i)
            db.patch(u"transactions"_s, groceries[std::size_t(i) * n / kHistoryRows].value(u"_id"_s).toString(),
                     {{u"recurringSeriesId"_s, historySeries}});
    }

    // The answer as it goes over the wire.
    TextResult call(const char *name, const std::string &json)
    {
        CallContext ctx{db, tokens, Identity{u"owner"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        return functions.callText(FunctionKind::Query, QString::fromLatin1(name), json, ctx);
    }

    void run(benchmark::State &state, const char *name, const QJsonObject &args)
    {
        const std::string json = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
        for (auto _ : state) {
            auto result = call(name, json);
            if (!result)
                state.SkipWithError(result.error().message.toStdString().c_str());
            benchmark::DoNotOptimize(result);
        }
        state.counters["transactions"] = double(db.count(DocumentQuery::from(u"transactions"_s).inHousehold(id)));
        state.counters["series"] = double(db.count(DocumentQuery::from(u"recurringSeries"_s).inHousehold(id)));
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

// Each on ten years (arg 10) and on one year (arg 1) of the same size.
void BM_ListSeries(benchmark::State &state)
{
    household(int(state.range(0))).run(state, "recurring:listRecurringSeries", {});
}
BENCHMARK(BM_ListSeries)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MonthOccurrences(benchmark::State &state)
{
    household(int(state.range(0))).run(state, "recurring:listCalendarOccurrences", {{u"month"_s, u"2025-03"_s}});
}
BENCHMARK(BM_MonthOccurrences)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SeriesHistory(benchmark::State &state)
{
    Household &h = household(int(state.range(0)));
    h.run(state, "recurring:listSeriesHistory", {{u"seriesId"_s, h.historySeries}});
}
BENCHMARK(BM_SeriesHistory)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
