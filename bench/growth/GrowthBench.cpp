// How the main reads grow with the household: the generator's household at 10,000, 100,000 and
// 1,000,000 transactions (SizedHousehold.h: the same 24 families over 1, 10 and 100 years, in a
// database file), each read beside its floor measured in the same run: the ledger's feed built
// on the client from every row as the pages bring them, the net worth over all time, the trend
// comparisons, the recommended debt plan, the investments overview, the savings summary, the
// close readiness and an account month's reconciliation, and one assistant answer. Goal: each
// grows at most 12 times per 10 times the rows.
//
// Run it under `taskset -c <one cpu>` with --benchmark_repetitions=5; the runs go size by size,
// one household open at a time, and growth_table.py turns the JSON output into the table.
// FENLARK_GROWTH_SIZES="10000,100000" leaves the largest out.
#include "SizedHousehold.h"

#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionPage.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/assistant/AssistantFunctions.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/functions/debt/DebtFunctions.h"
#include "localbackend/functions/insights/InsightsFunctions.h"
#include "localbackend/functions/investments/InvestmentFunctions.h"
#include "localbackend/functions/monthclose/CloseReadinessFunctions.h"
#include "localbackend/functions/monthclose/MonthCloseFunctions.h"
#include "localbackend/functions/savings/SavingsFunctions.h"
#include "localbackend/functions/transactions/LedgerFunctions.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace fenlark;
using namespace fenlark::localbackend;
using fenlark::bench::SizedHousehold;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The household of this size, with what the reads below need of it; one open at a time.
struct Sized {
    std::unique_ptr<SizedHousehold> h;
    int rows = 0;
    QString groceries, hiddenAccounts, reconciliationAccount, reconciliationMonth;
    // The ledger's rows as the client holds them once every page came.
    std::vector<records::BudgetTransaction> history;
    std::vector<records::BudgetCategory> categories;
    std::shared_ptr<transactions::TransactionMetaMap> meta = std::make_shared<transactions::TransactionMetaMap>();

    CallContext context()
    {
        CallContext ctx{h->store(), tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
        FunctionTable::resolveHousehold(ctx);
        return ctx;
    }
    TokenAuthority tokens;

    void open(int size)
    {
        history.clear();
        categories.clear();
        h.reset();
        rows = size;
        h = std::make_unique<SizedHousehold>(size, kToday);
        if (!h->failure().empty())
            return;
        FunctionTable &f = h->functions;
        registerAccountFunctions(f);
        registerInsightsFunctions(f);
        registerDebtFunctions(f);
        registerInvestmentFunctions(f);
        registerSavingsFunctions(f);
        registerMonthCloseFunctions(f);
        registerCloseReadinessFunctions(f);
        registerAssistantFunctions(f);
        registerLedgerFunctions(f);
        LocalDocumentStore &db = h->store();
        for (const auto &c : db.select(DocumentQuery::from(kCategories).inHousehold(h->household())))
            if (c.value(u"name"_s).toString() == u"Groceries"_s)
                groceries = c.value(u"_id"_s).toString();
        QJsonArray hidden;
        const CallContext ctx = context();
        for (const auto &id : ctx.hiddenAccounts())
            hidden.append(id);
        hiddenAccounts = QString::fromUtf8(QJsonDocument(hidden).toJson(QJsonDocument::Compact));
        // The month the page opens on: an open reconciliation of last month.
        for (const auto &r : db.select(DocumentQuery::from(kReconciliations).inHousehold(h->household()).where(DocumentKey::Status, u"open"_s)))
            if (r.value(u"month"_s).toString() == kToday.addMonths(-1).toString(u"yyyy-MM"_s) && !r.value(u"accountId"_s).toString().isEmpty()) {
                reconciliationAccount = r.value(u"accountId"_s).toString();
                reconciliationMonth = r.value(u"month"_s).toString();
                break;
            }
    }

    // Every page of the ledger, as the client asks for them, decoded as it decodes them.
    bool loadHistory()
    {
        if (!history.empty())
            return true;
        std::optional<std::string> cursor;
        for (;;) {
            QJsonObject pagination{{u"numItems"_s, 8192}, {u"cursor"_s, cursor ? QJsonValue(QString::fromStdString(*cursor)) : QJsonValue()}};
            const std::string text = h->reply("transactions:getTransactions", json({{u"paginationOpts"_s, pagination}}));
            const simdjson::padded_string bytes(text);
            auto page = records::decode<records::TransactionPage>(simdjson::padded_string_view(bytes));
            if (!page)
                return false;
            std::move(page->page.begin(), page->page.end(), std::back_inserter(history));
            if (page->isDone || !page->nextCursor())
                break;
            cursor = page->nextCursor();
        }
        for (const auto &row : history)
            if (std::none_of(categories.begin(), categories.end(), [&](const auto &c) { return c.id == row.category->id; }))
                categories.push_back(*row.category);
        return true;
    }
};

Sized &sized(int rows)
{
    static Sized s;
    if (s.rows != rows)
        s.open(rows);
    return s;
}

// Runs `call` per iteration, beside `floor`'s mean over a few runs taken first.
void measure(benchmark::State &state, Sized &s, const std::function<std::size_t()> &call, const std::function<void()> &floor)
{
    if (!s.h->failure().empty()) {
        state.SkipWithError(s.h->failure().c_str());
        return;
    }
    if (call() == 0) {
        state.SkipWithError("the call was refused");
        return;
    }
    double floorSeconds = 0;
    if (floor) {
        constexpr int kFloorRuns = 5;
        const auto start = Clock::now();
        for (int i = 0; i < kFloorRuns; ++i)
            floor();
        floorSeconds = secondsOf(Clock::now() - start) / kFloorRuns;
    }
    double seconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bytes = call();
        seconds += secondsOf(Clock::now() - start);
    }
    const double mean = seconds / double(state.iterations());
    state.counters["transactions"] = double(s.h->transactions());
    state.counters["reply_kb"] = double(bytes) / 1024;
    if (floor) {
        state.counters["floor_ms"] = floorSeconds * 1e3;
        state.counters["x_floor"] = mean / floorSeconds;
    }
}

// A query as the server answers it; its size, 0 when refused.
std::function<std::size_t()> query(Sized &s, const char *name, std::string args)
{
    return [&s, name, args = std::move(args)] { return s.h->reply(name, args).size(); };
}

// ---- the reads ----

void feedBuild(benchmark::State &state, Sized &s)
{
    if (s.h->failure().empty() && !s.loadHistory())
        return state.SkipWithError("the ledger's pages did not decode");
    transactions::TransactionsFeedInput input;
    input.history = s.history;
    input.historyRevision = 1;
    input.historyRewriteRevision = 1;
    input.categories = s.categories;
    input.meta = s.meta;
    input.today = kToday.toString(u"yyyy-MM-dd"_s).toStdString();
    measure(
        state, s,
        [&] {
            transactions::TransactionsFeedBuilder builder;
            builder.refresh(input);
            return builder.feed().rows.size();
        },
        // Every row's day and amount read once: what any build of the rows must at least look at.
        [&] {
            double sum = 0;
            std::size_t days = 0;
            std::string_view last;
            for (const auto &row : s.history) {
                sum += row.amount;
                if (row.date.view() != last)
                    ++days;
                last = row.date.view();
            }
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(days);
        });
    state.counters["rows"] = double(s.history.size());
}

// The kept sums the net worth is made of: per account, by month through last month and by day
// this month and after, by plain SQL through the same keys.
void netWorthFloor(Sized &s)
{
    const char *byAccount = "SELECT p.account, p.cents FROM document_sums AS a CROSS JOIN %1 AS p ON p.household = a.household "
                            "AND p.account = a.account WHERE a.tbl = 'transactions' AND a.household = ?1 AND %2";
    const auto sql = [&](const char *table, const char *periods) {
        return QString::fromLatin1(byAccount).arg(QLatin1String(table), QLatin1String(periods)).toStdString();
    };
    static const std::string months = sql("document_month_sums", "p.month >= ?2 AND p.month <= ?3");
    static const std::string days = sql("document_day_sums", "p.day >= ?2 AND p.day <= ?3");
    static const std::string after = sql("document_day_sums", "p.day > ?2");
    const auto range = [](const QString &from, const QString &to) {
        return [=](SqliteStatement &st) {
            st.bind(2, from);
            if (!to.isNull())
                st.bind(3, to);
        };
    };
    s.h->plain("SELECT account, cents FROM document_sums WHERE tbl = 'transactions' AND household = ?1", 1);
    s.h->plain(months, 1, range(u"0000-01"_s, u"2025-02"_s));
    s.h->plain(days, 1, range(u"2025-03-01"_s, u"2025-03-15"_s));
    s.h->plain(after, 1, range(u"2025-03-15"_s, {}));
}

// The category lines of the days, through the day index the analytics read them by.
void linesOfDays(Sized &s, const char *from, const char *to)
{
    s.h->plain("SELECT day, cents FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 AND day <= ?3",
               1, [&](SqliteStatement &st) { st.bind(2, QString::fromLatin1(from)).bind(3, QString::fromLatin1(to)); });
}

QJsonObject window(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QJsonObject o;
    for (const auto &[k, v] : fields)
        o.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return o;
}

// The trends page's ten windows on 15 March 2025 (as the analytics bench asks for them).
std::string trendWindows()
{
    return json({{u"windows"_s,
                  QJsonArray{
                      window({{"key", "mtd:prior"}, {"bucketSize", "day"}, {"startDate", "2025-03-01"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2025-02-01"}, {"comparisonEndDate", "2025-02-15"},
                              {"comparisonChartEndDate", "2025-02-28"}}),
                      window({{"key", "mtd:year"}, {"bucketSize", "day"}, {"startDate", "2025-03-01"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2024-03-01"}, {"comparisonEndDate", "2024-03-15"},
                              {"comparisonChartEndDate", "2024-03-31"}}),
                      window({{"key", "last-month:prior"}, {"bucketSize", "day"}, {"startDate", "2025-02-01"}, {"endDate", "2025-02-28"},
                              {"comparisonStartDate", "2025-01-01"}, {"comparisonEndDate", "2025-01-31"}}),
                      window({{"key", "last-month:year"}, {"bucketSize", "day"}, {"startDate", "2025-02-01"}, {"endDate", "2025-02-28"},
                              {"comparisonStartDate", "2024-02-01"}, {"comparisonEndDate", "2024-02-29"}}),
                      window({{"key", "4w:prior"}, {"bucketSize", "week"}, {"startDate", "2025-02-16"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2025-01-19"}, {"comparisonEndDate", "2025-02-15"}}),
                      window({{"key", "4w:year"}, {"bucketSize", "week"}, {"startDate", "2025-02-16"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2024-02-18"}, {"comparisonEndDate", "2024-03-16"}}),
                      window({{"key", "12w:prior"}, {"bucketSize", "week"}, {"startDate", "2024-12-22"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2024-09-29"}, {"comparisonEndDate", "2024-12-21"}}),
                      window({{"key", "12w:year"}, {"bucketSize", "week"}, {"startDate", "2024-12-22"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2023-12-24"}, {"comparisonEndDate", "2024-03-16"}}),
                      window({{"key", "ytd:year"}, {"bucketSize", "month"}, {"startDate", "2025-01-01"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2024-01-01"}, {"comparisonEndDate", "2024-03-15"}}),
                      window({{"key", "12m:year"}, {"bucketSize", "month"}, {"startDate", "2024-04-01"}, {"endDate", "2025-03-15"},
                              {"comparisonStartDate", "2023-04-01"}, {"comparisonEndDate", "2024-03-15"}}),
                  }}});
}

// The debts and their payments' sums as the store keeps them per debt.
void debtsFloor(Sized &s)
{
    s.h->plain("SELECT body, 0.0 FROM documents WHERE tbl = 'debts' AND household = ?1", 1);
    s.h->plain("SELECT ref, cents * 1.0 FROM document_refs WHERE tbl = 'debtPayments' AND household = ?1", 1);
}

// The positions and each one's latest close, through the household and parent indexes.
void investmentsFloor(Sized &s)
{
    s.h->plain("SELECT h.amount, (SELECT c.amount FROM documents c WHERE c.tbl = 'securityCloses' AND c.household = ?1 AND c.ref = h.ref "
               "AND c.day <= ?2 ORDER BY c.day DESC LIMIT 1) FROM documents h WHERE h.tbl = 'investmentHoldings' AND h.household = ?1",
               1, [&](SqliteStatement &st) { st.bind(2, kToday.toString(u"yyyy-MM-dd"_s)); });
}

// The goals, their contributions' kept sums and their accounts' kept balances.
void savingsFloor(Sized &s)
{
    s.h->plain("SELECT length(body), 0 FROM documents WHERE tbl = 'savingsGoals' AND household = ?1", 1);
    s.h->plain("SELECT ref, cents * 1.0 FROM document_refs WHERE tbl = 'savingsContributions' AND household = ?1", 1);
    s.h->plain("SELECT account, cents * 1.0 FROM document_sums WHERE tbl = 'transactions' AND household = ?1 AND account IN "
               "(SELECT json_extract(body, '$.accountId') FROM documents WHERE tbl = 'savingsGoals' AND household = ?1)",
               1);
}

// The rows waiting for review counted through the status index, and the sealed months and
// closed reconciliations through it.
void readinessFloor(Sized &s)
{
    s.h->plain("SELECT count(*) FROM documents INDEXED BY documents_by_status WHERE tbl = 'transactions' AND household = ?1 "
               "AND status = 'pending'",
               0);
    s.h->plain("SELECT length(body) FROM documents WHERE tbl = 'monthlyCloses' AND household = ?1 AND status = 'sealed'", 0);
    s.h->plain("SELECT length(body) FROM documents WHERE tbl = 'reconciliations' AND household = ?1 AND status = 'closed'", 0);
}

// The account's rows of the month and the uncleared ones before it, bodies and all, through the
// account and day index.
void reconciliationFloor(Sized &s)
{
    const QString from = s.reconciliationMonth + u"-01"_s, to = s.reconciliationMonth + u"-31"_s;
    s.h->plain("SELECT length(body), amount FROM documents INDEXED BY documents_by_account WHERE tbl = 'transactions' "
               "AND household = ?1 AND account = ?2 AND day >= ?3 AND day <= ?4",
               1, [&](SqliteStatement &st) { st.bind(2, s.reconciliationAccount).bind(3, from).bind(4, to); });
    s.h->plain("SELECT length(body), amount FROM documents INDEXED BY documents_by_account WHERE tbl = 'transactions' "
               "AND household = ?1 AND account = ?2 AND day < ?3 "
               "AND coalesce(json_extract(body, '$.clearedStatus'), 'uncleared') = 'uncleared'",
               1, [&](SqliteStatement &st) { st.bind(2, s.reconciliationAccount).bind(3, from); });
}

// The accounts and categories the answer reads, and last month's Groceries lines on the
// accounts the asker sees through the category index, summed by their kind of money.
void groceriesFloor(Sized &s)
{
    for (const char *sql : {"SELECT body FROM documents INDEXED BY documents_by_household WHERE tbl = 'accounts' AND household = ?1",
                            "SELECT body FROM documents INDEXED BY documents_by_household WHERE tbl = 'categories' AND household = ?1"})
        s.h->plain(sql, 0);
    s.h->plain("SELECT kind, total(amount) FROM document_lines INDEXED BY document_lines_by_category "
               "WHERE tbl = 'transactions' AND household = ?1 AND category = ?2 AND day >= '2025-02-01' AND day <= '2025-02-99' "
               "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?3))) GROUP BY kind",
               1, [&](SqliteStatement &st) { st.bind(2, s.groceries).bind(3, s.hiddenAccounts); });
}

void run(benchmark::State &state, const char *row, int rows)
{
    Sized &s = sized(rows);
    const std::string name = row;
    if (name == "feedBuild")
        return feedBuild(state, s);
    if (name == "netWorth")
        return measure(state, s, query(s, "netWorthHistory:getNetWorthHistory", json({{u"range"_s, u"ALL"_s}, {u"asOf"_s, u"2025-03-15"_s}})),
                       [&] { netWorthFloor(s); });
    if (name == "trends")
        return measure(state, s, query(s, "trends:getTrendComparisons", trendWindows()),
                       [&] { linesOfDays(s, "2023-04-01", "2025-03-15"); });
    if (name == "debtPlan")
        return measure(state, s,
                       query(s, "debtPlan:getRecommendedPlan",
                             json({{u"strategy"_s, u"avalanche"_s}, {u"monthlyExtraPayment"_s, 150}, {u"targetPayoffDate"_s, u"2045-01-01"_s}})),
                       [&] { debtsFloor(s); });
    if (name == "investmentsOverview")
        return measure(state, s, query(s, "investments:getInvestmentsOverview", "{}"), [&] { investmentsFloor(s); });
    if (name == "savingsSummary")
        return measure(state, s, query(s, "savingsGoals:getSavingsGoalSummary", "{}"), [&] { savingsFloor(s); });
    if (name == "closeReadiness")
        return measure(state, s, query(s, "monthlyClose:getCloseReadiness", json({{u"today"_s, u"2025-03-15"_s}})),
                       [&] { readinessFloor(s); });
    if (name == "reconciliation") {
        if (s.h->failure().empty() && s.reconciliationAccount.isEmpty())
            return state.SkipWithError("the household has no open reconciliation of last month");
        return measure(state, s,
                       query(s, "reconciliation:getReconciliation",
                             json({{u"accountId"_s, s.reconciliationAccount}, {u"month"_s, s.reconciliationMonth}})),
                       [&] { reconciliationFloor(s); });
    }
    if (name == "assistantAnswer")
        return measure(
            state, s,
            [&] {
                const CallContext ctx = s.context();
                const auto reply = assistant::answer(ctx, {u"How much did I spend on groceries last month?"_s, kToday, u"UTC"_s, std::nullopt});
                return std::size_t(reply.text.size());
            },
            [&] { groceriesFloor(s); });
}

std::vector<int> sizes()
{
    std::vector<int> out;
    for (const QString &part : qEnvironmentVariable("FENLARK_GROWTH_SIZES", u"10000,100000,1000000"_s).split(u','))
        if (const int n = part.trimmed().toInt(); n > 0)
            out.push_back(n);
    return out;
}

// Size by size, so that each household is made and opened once.
const bool registered = [] {
    const char *const rows[] = {"feedBuild",       "netWorth",       "trends",         "debtPlan",       "investmentsOverview",
                                "savingsSummary", "closeReadiness", "reconciliation", "assistantAnswer"};
    for (const int size : sizes())
        for (const char *row : rows)
            benchmark::RegisterBenchmark((std::string("Growth/") + row + "/" + std::to_string(size)).c_str(),
                                         [row, size](benchmark::State &state) { run(state, row, size); })
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
