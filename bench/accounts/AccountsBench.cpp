/*
 * Measures how long net-worth and account-trend queries take on a generated household, and how
 * long the accounts page needs to take in a changed balance. The benchmarks share one household,
 * created on first use, and call the backend through its function table with a fresh context per
 * call. A set of plain SQL reads gives a lower bound for the full net-worth query, timed once on
 * its own and once side by side with the query. The page benchmark fetches and decodes its records
 * through the same table before its loop, so the loop touches only the page model.
 */
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/RecordCodec.h"
#include "features/accounts/page/AccountsPageModel.h"
#include "features/accounts/page/AccountsPageServices.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/auth/TokenAuthority.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <memory>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

// The generator and the clock in context() take this date, while the requests and the floor's SQL
// bounds spell it out as text. Those strings have to move with it, or the query and its floor
// cover different days.
const QDate kToday(2025, 3, 15);

// The household, made once: size 23 over ten years is some 100,000 transactions on 72 accounts.
// A year of monthly values on the home makes the values part of the work.
struct Household {
    LocalDocumentStore db;
    TokenAuthority tokens;
    FunctionTable functions;
    QString id, busiest;
    int years = 10;

    Household()
    {
        // Unset or empty keeps ten years. toInt() gives 0 for text that is no number, and max
        // lifts that and negative values to 1, so "abc" and "-3" both mean one year.
        if (const QByteArray env = qgetenv("ACCOUNTS_BENCH_YEARS"); !env.isEmpty())
            years = std::max(1, env.toInt());
        registerAccountFunctions(functions);
        db.transact([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 23;
            options.years = years;
            options.today = kToday;
            id = DemoHouseholdGenerator::generate(db, options);
            // The userId matches the Identity that context() hands out, so the calls come from a
            // member of this household.
            db.insert(u"members"_s, {{u"householdId"_s, id}, {u"userId"_s, u"owner"_s}, {u"role"_s, u"owner"_s}});
            QString home;
            for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(id)))
                if (a.value(u"name"_s).toString() == u"Home"_s)
                    home = a.value(u"_id"_s).toString();
            // One value a month going back from today, falling by 1,000 each: k = 0 gives
            // 2025-03-15 at 315,000 and k = 11 gives 2024-04-15 at 304,000.
            for (int k = 0; k < 12; ++k)
                db.insert(u"accountValues"_s, {{u"householdId"_s, id}, {u"accountId"_s, home},
                                               {u"date"_s, kToday.addMonths(-k).toString(u"yyyy-MM-dd"_s)},
                                               {u"value"_s, 315000.0 - 1000.0 * k}, {u"source"_s, u"manual"_s}});
            return true;
        });
        // Starting below zero lets even an account without transactions be chosen, so busiest is
        // set whenever there is an account. The strict comparison keeps the first of equals:
        // counts 5, 9, 9 pick the second account.
        qint64 most = -1;
        for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(id))) {
            const QString account = a.value(u"_id"_s).toString();
            const qint64 n = db.count(DocumentQuery::from(u"transactions"_s).inHousehold(id).where(DocumentKey::Account, account));
            if (n > most) {
                most = n;
                busiest = account;
            }
        }
    }

    // The clock is fixed at local noon of kToday, so the time handed to the functions does not
    // depend on when the benchmark runs.
    CallContext context()
    {
        return CallContext{db, tokens, Identity{u"owner"_s, 0}, {}, {},
                           QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
    }

    void run(benchmark::State &state, const char *name, const QJsonObject &args)
    {
        const std::string json = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
        for (auto _ : state) {
            CallContext ctx = context();
            // As the server answers: the text that goes over the wire.
            auto result = functions.callText(FunctionKind::Query, QString::fromLatin1(name), json, ctx);
            if (!result)
                state.SkipWithError(result.error().message.toStdString().c_str());
            benchmark::DoNotOptimize(result);
        }
    }
};

Household &household()
{
    // Built by whichever benchmark runs first. Callers reach it before their timing loop starts,
    // so generating the data is not counted in the results.
    static auto h = std::make_unique<Household>();
    return *h;
}

void BM_NetWorthAll(benchmark::State &state)
{
    household().run(state, "netWorthHistory:getNetWorthHistory", {{u"range"_s, u"ALL"_s}, {u"asOf"_s, u"2025-03-15"_s}});
}
BENCHMARK(BM_NetWorthAll)->Unit(benchmark::kMillisecond);

void BM_NetWorthYear(benchmark::State &state)
{
    household().run(state, "netWorthHistory:getNetWorthHistory", {{u"range"_s, u"1Y"_s}, {u"asOf"_s, u"2025-03-15"_s}});
}
BENCHMARK(BM_NetWorthYear)->Unit(benchmark::kMillisecond);

void BM_BusiestAccountTrendAll(benchmark::State &state)
{
    household().run(state, "accounts:getAccountDetailTrend", {{u"accountId"_s, household().busiest}, {u"range"_s, u"ALL"_s}});
}
BENCHMARK(BM_BusiestAccountTrendAll)->Unit(benchmark::kMillisecond);

void BM_BusiestAccountTrendMonth(benchmark::State &state)
{
    household().run(state, "accounts:getAccountDetailTrend", {{u"accountId"_s, household().busiest}, {u"range"_s, u"1M"_s}});
}
BENCHMARK(BM_BusiestAccountTrendMonth)->Unit(benchmark::kMillisecond);

// The floor of "ALL": the rows it reads, by plain SQL through the same keys: the accounts and
// their recorded values, the sums per account, each account's sums by month through the last
// whole month, and by day through the day asked for and after it.
double netWorthAllFloor(Household &h)
{
    // Runs one statement to its end and adds up the second column, so that each row is really
    // read. ?1 is the household; from and to go to ?2 and ?3.
    const auto each = [&](SqliteConnection &db, const char *sql, const QString &from, const QString &to) {
        SqliteStatement &statement = db.cached(sql);
        statement.bind(1, h.id);
        // A null string marks a parameter the statement does not use, and SQLite refuses a bind
        // past a statement's last parameter. The query on accountValues has ?3 without ?2, so each
        // is tested by itself.
        if (!from.isNull())
            statement.bind(2, from);
        if (!to.isNull())
            statement.bind(3, to);
        double sum = 0;
        while (statement.step() == SqliteStatement::Step::Row)
            sum += statement.real(1);
        // SQLite refuses new binds on a statement that has been stepped and not reset, so a cached
        // one must be rewound before its next use.
        statement.reset();
        return sum;
    };
    // SQLite keeps the order of a CROSS JOIN, so it walks the household's accounts in
    // document_sums first and looks up the period rows account by account. %1 takes the period
    // table and %2 the condition on its month or day.
    const char *byAccount = "SELECT p.account, p.cents FROM document_sums AS a CROSS JOIN %1 AS p ON p.household = a.household "
                            "AND p.account = a.account WHERE a.tbl = 'transactions' AND a.household = ?1 AND %2";
    const auto sql = [&](const char *table, const char *periods) {
        return QString::fromLatin1(byAccount).arg(QLatin1String(table), QLatin1String(periods)).toStdString();
    };
    static const std::string months = sql("document_month_sums", "p.month >= ?2 AND p.month <= ?3");
    static const std::string days = sql("document_day_sums", "p.day >= ?2 AND p.day <= ?3");
    static const std::string after = sql("document_day_sums", "p.day > ?2");
    static const std::string undated = sql("document_day_sums", "p.day = ''");
    // The total adds text lengths to cents and means nothing as an amount; it only gives the reads
    // a result that the caller can use.
    double total = 0;
    h.db.withConnection([&](SqliteConnection &db) {
        total += each(db, "SELECT body, length(body) FROM documents WHERE tbl = 'accounts' AND household = ?1", {}, {});
        total += each(db, "SELECT body, length(body) FROM documents WHERE tbl = 'accountValues' AND household = ?1 AND day <= ?3", {},
                      u"2025-03-15"_s);
        total += each(db, "SELECT account, cents FROM document_sums WHERE tbl = 'transactions' AND household = ?1", {}, {});
        // The three period reads do not overlap: whole months through 2025-02, then 1 to 15 March
        // by day, then whatever is dated later. ISO text sorts as dates do, so a day row of
        // 2025-03-20 falls only into the last.
        total += each(db, months.c_str(), u"0000-01"_s, u"2025-02"_s);
        total += each(db, days.c_str(), u"2025-03-01"_s, u"2025-03-15"_s);
        total += each(db, after.c_str(), u"2025-03-15"_s, {});
        total += each(db, undated.c_str(), {}, {});
    });
    return total;
}

void BM_NetWorthAllFloor(benchmark::State &state)
{
    Household &h = household();
    for (auto _ : state)
        benchmark::DoNotOptimize(netWorthAllFloor(h));
}
BENCHMARK(BM_NetWorthAllFloor)->Unit(benchmark::kMillisecond);

// "ALL" beside its floor in the same run, each the median of 30 runs taken in turn.
void BM_NetWorthAllAgainstFloor(benchmark::State &state)
{
    Household &h = household();
    const std::string json = QJsonDocument(QJsonObject{{u"range"_s, u"ALL"_s}, {u"asOf"_s, u"2025-03-15"_s}}).toJson(QJsonDocument::Compact).toStdString();
    std::vector<double> calls, floors;
    for (auto _ : state) {
        calls.clear();
        floors.clear();
        for (int i = 0; i < 30; ++i) {
            // Alternating the two lets a slow spell of the machine fall on both sides of the
            // ratio. Making the context is timed too, as it is in run().
            auto start = std::chrono::steady_clock::now();
            CallContext ctx = h.context();
            benchmark::DoNotOptimize(h.functions.callText(FunctionKind::Query, u"netWorthHistory:getNetWorthHistory"_s, json, ctx));
            calls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(netWorthAllFloor(h));
            floors.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Sorts the given vector in place and needs at least one value. Of 30 values it takes index
    // 15, the sixteenth smallest, without averaging the middle pair.
    const auto median = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double call = median(calls), floor = median(floors);
    state.counters["call_ms"] = call * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = call / floor;
}
BENCHMARK(BM_NetWorthAllAgainstFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

// The page's world as the facade would hold it after the household's first answers: its
// accounts, trust states and the "3M" history whose series draw the rows' sparklines.
class PageWorld : public fenlark::accounts::AccountsPageServices
{
public:
    // The getters below return references to these fields, so the page's data is changed by
    // writing here and then telling the model. The rebuild benchmark leaves links and questionList
    // empty.
    std::vector<fenlark::records::BudgetAccount> accountList;
    std::map<std::string, fenlark::records::AccountTrustState> trustStates;
    fenlark::records::NetWorthHistory history = fenlark::records::NetWorthHistory::empty();
    std::vector<fenlark::bankconnections::BankConnection> links;
    std::vector<fenlark::investments::InvestmentAccountQuestion> questionList;

    const std::vector<fenlark::records::BudgetAccount> &accounts() const override { return accountList; }
    bool isBootstrapping() const override { return false; }
    const std::map<std::string, fenlark::records::AccountTrustState> &trust() const override { return trustStates; }
    const fenlark::records::NetWorthHistory &netWorthHistory() const override { return history; }
    // Has to name the range that BM_AccountsPageRebuild loads into history.
    QString netWorthRange() const override { return u"3M"_s; }
    void setNetWorthRange(const QString &) override {}
    const std::vector<fenlark::bankconnections::BankConnection> &connections() const override { return links; }
    const std::vector<fenlark::investments::InvestmentAccountQuestion> &questions() const override { return questionList; }
    QImage institutionLogo(const QString &) const override { return {}; }
    bool isReadOnly() const override { return false; }
    std::optional<QString> pendingAccountId() const override { return std::nullopt; }
    void clearPendingAccount() override {}
    void openLink(const QString &) override {}
    void presentAddAccount() override {}
    QUrl accountDetailScreen() const override { return {}; }
    void deleteAccountAndHistory(const std::string &, Done) override {}
    void stopSyncing(const std::string &, Done) override {}
    void disconnectConnection(const std::string &, Done) override {}
    void answerQuestion(const std::string &, bool, Done) override {}
    void reconnect(const std::string &, Done) override {}
    void watchTransactionCount(const std::string &, std::function<void(std::optional<double>)>) override {}
};

template<class Record>
Record answerOf(Household &h, const char *name, const QJsonObject &args)
{
    CallContext ctx = h.context();
    const auto reply = h.functions.call(FunctionKind::Query, QString::fromLatin1(name),
                                        QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), ctx);
    // A QJsonDocument has an array or an object at its root, and both shapes occur: the accounts
    // are decoded as a list, the history as a single record.
    const QJsonDocument json = reply->isArray() ? QJsonDocument(reply->toArray()) : QJsonDocument(reply->toObject());
    auto record = fenlark::records::decode<Record>(json.toJson(QJsonDocument::Compact).toStdString());
    if (!record)
        qFatal("%s did not decode", name);
    return std::move(*record);
}

// A live update of the accounts list (one balance moved) rebuilds the whole page: sections,
// rows with their texts, badges and sparklines, and the net-worth header.
void BM_AccountsPageRebuild(benchmark::State &state)
{
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    // Being static also leaves a single application when the library calls this function several
    // times to settle its iteration count.
    static int argc = 1;
    static char name[] = "accounts_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    Household &h = household();
    PageWorld world;
    world.accountList = answerOf<std::vector<fenlark::records::BudgetAccount>>(h, "accounts:getAccounts", {});
    for (auto &trust : answerOf<std::vector<fenlark::records::AccountTrustState>>(h, "accountTrust:getAccountTrustStates", {}))
        world.trustStates.emplace(trust.accountId.str(), std::move(trust));
    world.history = answerOf<fenlark::records::NetWorthHistory>(h, "netWorthHistory:getNetWorthHistory",
                                                                {{u"range"_s, u"3M"_s}, {u"asOf"_s, u"2025-03-15"_s}});
    fenlark::accounts::AccountsPageModel model(world);
    model.setShown(true);
    model.setPageWidth(1440);
    // This first update runs before the loop, so the timed ones start from a page that has already
    // taken in its accounts.
    model.accountsChanged();
    state.counters["accounts"] = double(world.accountList.size());
    double step = 0.01;
    for (auto _ : state) {
        // The step changes sign each time, so 100.00 goes to 100.01 and back: each pass sees a
        // changed balance, yet the amount does not wander off over many passes. front() needs at
        // least one account.
        world.accountList.front().currentBalance += step;
        step = -step;
        model.accountsChanged();
    }
}
BENCHMARK(BM_AccountsPageRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
