// Run it under `taskset -c 0` (one core). The investments backend on the generator's household
// (size 23) with 20 investment accounts more, 600 positions in them (each bought more of once, half
// way), 300 securities with a close each market day and each account's monthly activity, over
// ten years of history and over one. Each figure comes with its floor measured in the same run.
// Goals: the overview at most 30 ms and three times its floor (the positions and their latest
// closes read plainly through the same indexes); a month at most 10 ms and three times a plain
// indexed read of its investment rows (beside it, that read with the three months before, whose
// fees the month's are told new against); both within 1.5 times from one year of history to ten; the
// value history at most 150 ms and 1.5 times a plain indexed read of what the accounts' rows come to
// each day and of their recorded values.
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/investments/InvestmentFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 14); // a Friday: today's closes are in
constexpr int kAccountCount = 20;
constexpr int kPositionsPerAccount = 30;
constexpr int kSecurities = 300;

QString day(const QDate &d) { return d.toString(u"yyyy-MM-dd"_s); }

struct Household {
    std::unique_ptr<GeneratedStore> h;
    QString accounts; // the investment accounts, as one JSON list
};

void fill(Household &x, int years)
{
    GeneratedStore &h = *x.h;
    const QDate start = kToday.addYears(-years).addDays(1), half = start.addDays(start.daysTo(kToday) / 2);
    const auto in = [&](QJsonObject doc) {
        doc.insert(u"householdId"_s, h.household);
        return doc;
    };
    const char *classes[] = {"stocks", "funds", "bonds", "cash", "crypto", "other"};
    QJsonArray accountIds;
    h.store.transact([&] {
        const QString item = h.store.select(DocumentQuery::from(kBankLinks).inHousehold(h.household).take(1)).first().value(u"_id"_s).toString();
        std::vector<QString> securities;
        for (int s = 0; s < kSecurities; ++s) {
            securities.push_back(h.store.insert(kInvestmentSecurities, in({{u"name"_s, u"Fund %1"_s.arg(s)},
                                                                             {u"tickerSymbol"_s, u"F%1"_s.arg(s, 3, 10, QLatin1Char('0'))},
                                                                             {u"assetClass"_s, QString::fromLatin1(classes[s % 6])}})));
            // The closes before the positions: no position follows them yet.
            for (QDate d = start; d <= kToday; d = d.addDays(1))
                if (d.dayOfWeek() <= 5)
                    h.store.insert(kSecurityCloses, in({{u"securityId"_s, securities.back()}, {u"date"_s, day(d)},
                                                        {u"close"_s, std::round((20.0 + s % 50 + 0.004 * start.daysTo(d) + std::sin(d.toJulianDay() * 0.1 + s)) * 100) / 100}}));
        }
        for (int a = 0; a < kAccountCount; ++a) {
            const QString account = h.store.insert(
                kAccounts, in({{u"name"_s, u"Brokerage %1"_s.arg(a)}, {u"type"_s, u"Investment"_s}, {u"isActive"_s, true},
                               {u"visibility"_s, u"shared"_s}, {u"openingBalance"_s, 0.0}, {u"openingBalanceDate"_s, day(start)},
                               {u"syncProvider"_s, u"plaid"_s}, {u"externalConnectionId"_s, item}, {u"providerBalance"_s, 40000.0 + a},
                               {u"holdingsStatus"_s, u"ready"_s}}));
            accountIds.append(account);
            for (int p = 0; p < kPositionsPerAccount; ++p)
                h.store.insert(kInvestmentHoldings,
                               in({{u"accountId"_s, account}, {u"securityId"_s, securities[std::size_t((a * 13 + p * 7) % kSecurities)]},
                                   {u"quantity"_s, 15.0 + p}, {u"asOf"_s, day(half)}, {u"costBasis"_s, 300.0 + p},
                                   {u"earlier"_s, QJsonArray{QJsonObject{{u"asOf"_s, day(start)}, {u"quantity"_s, 10.0 + p}}}}}));
            for (QDate m(start.year(), start.month(), 1); m <= kToday; m = m.addMonths(1)) {
                const auto row = [&](int dayOfMonth, const char *kind, double amount) {
                    const QDate d = m.addDays(dayOfMonth - 1);
                    if (d < start || d > kToday)
                        return;
                    h.store.insert(kTransactions, in({{u"accountId"_s, account}, {u"type"_s, u"Investment"_s},
                                                      {u"investmentKind"_s, QString::fromLatin1(kind)}, {u"amount"_s, amount},
                                                      {u"description"_s, QString::fromLatin1(kind)}, {u"date"_s, day(d)},
                                                      {u"month"_s, d.toString(u"yyyy-MM"_s)}, {u"categoryId"_s, u""_s}}));
                };
                row(3, "contribution", 500);
                row(4, "buy", -500);
                row(28, "fee", -2.5);
                if (m.month() % 3 == 0)
                    row(20, "dividend", 31.2);
            }
        }
        return true;
    });
    x.accounts = QString::fromUtf8(QJsonDocument(accountIds).toJson(QJsonDocument::Compact));
}

Household &household(int years)
{
    static std::map<int, Household> made;
    Household &x = made[years];
    if (!x.h) {
        x.h = std::make_unique<GeneratedStore>(kToday, [](FunctionTable &f) { registerInvestmentFunctions(f); }, years);
        fill(x, years);
        // The generator's own investment accounts count too.
        QJsonArray all = QJsonDocument::fromJson(x.accounts.toUtf8()).array();
        for (const auto &a : x.h->store.select(DocumentQuery::from(kAccounts).inHousehold(x.h->household)))
            if (a.value(u"type"_s).toString() == u"Investment"_s && !all.contains(a.value(u"_id"_s)))
                all.append(a.value(u"_id"_s));
        x.accounts = QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
    }
    return x;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double meanOf(int n, const std::function<void()> &work)
{
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

void measure(benchmark::State &state, const char *name, const std::string &args, const std::function<void(Household &)> &floor,
             const std::function<void(Household &)> &wider = {})
{
    Household &x = household(int(state.range(0)));
    if (x.h->reply(name, args).empty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    const double floorSeconds = meanOf(10, [&] { floor(x); });
    double seconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string reply = x.h->reply(name, args);
        seconds += secondsOf(Clock::now() - start);
        bytes = reply.size();
    }
    const double mean = seconds / double(state.iterations());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = mean / floorSeconds;
    state.counters["reply_kb"] = double(bytes) / 1024;
    if (wider) {
        const double widerSeconds = meanOf(10, [&] { wider(x); });
        state.counters["wider_floor_ms"] = widerSeconds * 1e3;
        state.counters["x_wider_floor"] = mean / widerSeconds;
    }
}

// The positions and each one's latest close, through the household and parent indexes.
void overviewFloor(Household &x)
{
    x.h->plain("SELECT h.amount, (SELECT c.amount FROM documents c WHERE c.tbl = 'securityCloses' AND c.household = ?1 AND c.ref = h.ref "
               "AND c.day <= ?2 ORDER BY c.day DESC LIMIT 1) FROM documents h WHERE h.tbl = 'investmentHoldings' AND h.household = ?1",
               1, [&](SqliteStatement &s) { s.bind(1, x.h->household).bind(2, day(kToday)); });
}

// The month's rows of the investment accounts, bodies and all, through the account index; with
// the three months before it, which tell its new fees, beside it.
void monthRows(Household &x, const char *from)
{
    x.h->plain(std::string("SELECT body, amount FROM documents WHERE tbl = 'transactions' AND household = ?1 "
                           "AND account IN (SELECT value FROM json_each(?2)) AND day >= '") + from + "' AND day <= '2025-02-31'",
               1, [&](SqliteStatement &s) { s.bind(1, x.h->household).bind(2, x.accounts); });
}
void monthFloor(Household &x) { monthRows(x, "2025-02-01"); }
void monthsFloor(Household &x) { monthRows(x, "2024-11-01"); }

// What the investment accounts' rows come to each day up to today, and their recorded values,
// through the account index.
void historyFloor(Household &x)
{
    const auto bind = [&](SqliteStatement &s) { s.bind(1, x.h->household).bind(2, x.accounts).bind(3, day(kToday)); };
    x.h->plain("SELECT account, day, total(amount) FROM documents WHERE tbl = 'transactions' AND household = ?1 "
               "AND account IN (SELECT value FROM json_each(?2)) AND day <= ?3 GROUP BY account, day",
               2, bind);
    x.h->plain("SELECT day, amount FROM documents WHERE tbl = 'accountValues' AND household = ?1 "
               "AND account IN (SELECT value FROM json_each(?2)) AND day <= ?3",
               1, bind);
}

} // namespace

static void BM_Overview(benchmark::State &state) { measure(state, "investments:getInvestmentsOverview", "{}", overviewFloor); }
BENCHMARK(BM_Overview)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

static void BM_Month(benchmark::State &state)
{
    measure(state, "investing:getMonthlyInvesting", R"({"month":"2025-02"})", monthFloor, monthsFloor);
}
BENCHMARK(BM_Month)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

static void BM_ValueHistory(benchmark::State &state) { measure(state, "investments:getInvestmentValueHistory", "{}", historyFloor); }
BENCHMARK(BM_ValueHistory)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
