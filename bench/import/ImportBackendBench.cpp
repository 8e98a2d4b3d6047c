#include "../realtime/BenchLoopback.h"
#include "LiveBench.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/core/Clock.h"
#include "platform/realtime/RealtimeClient.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace fenlark;
using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::ensureApp;
using bench::FixedToken;

const QString kUser = u"user_bench"_s;
constexpr int kBatchRows = 2'000;

std::string compact(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// The generator's household of some 100,000 transactions (20 families over ten years) in a
// database file, as the app keeps it, with one owner; made once.
struct Household {
    QTemporaryDir dir;
    std::unique_ptr<LocalBackend> backend;
    double transactions = 0;
    QJsonArray rows; // one batch: 2,000 rows as the import page sends them
    // The documents one batch writes, column by column as stored: the floor's rows.
    struct Stored {
        QString id, tbl, household, account, category, day, status, person, body, ref;
        std::optional<double> amount;
    };
    std::vector<Stored> stored;
    // Beside them what the batch writes per row elsewhere: its category lines and its entries in
    // the text index, which the floor writes too through their own indexes.
    struct Line {
        QString tbl, household, category, day, id, account, kind, merchant;
        double amount = 0;
        qint64 cents = 0, first = 0;
    };
    std::vector<Line> lines;
    std::vector<std::pair<qint64, QString>> texts;

    Household()
    {
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        options.clock = std::make_shared<platform::ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(12, 0)), platform::ManualClock::Motion::Running);
        options.demoSize = 20;
        options.demoYears = 10;
        backend = std::make_unique<LocalBackend>(options);
        if (!backend->start())
            return;
        // The whole check of the file after start shares the bench's core and holds checkpoints
        // back while it reads: the calls are timed once it is done.
        while (backend->store().isCheckingFile())
            QThread::msleep(20);
        auto &db = backend->store();
        const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
        backend->server().write([&] {
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
        });
        QStringList accounts, categories;
        for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(household)))
            if (a.value(u"type"_s).toString() != u"Asset"_s && a.value(u"visibility"_s).toString() != u"private"_s)
                accounts.append(a.value(u"name"_s).toString().toLower()); // matched ignoring case
        for (const auto &c : db.select(DocumentQuery::from(u"categories"_s).inHousehold(household)))
            if (c.value(u"type"_s).toString() == u"Expense"_s)
                categories.append(c.value(u"name"_s).toString());
        transactions = double(db.count(DocumentQuery::from(u"transactions"_s).inHousehold(household)));
        // A year of a bank's rows spread over the household's accounts; one in fifty under a
        // category the household lacks, one in ten with a note.
        for (int n = 0; n < kBatchRows; ++n) {
            const QDate day = QDate(2024, 1, 1).addDays(n % 360);
            QJsonObject row{{u"date"_s, day.toString(Qt::ISODate)},
                            {u"account"_s, accounts.at(n % accounts.size())},
                            {u"type"_s, n % 7 == 0 ? u"Income"_s : u"Expense"_s},
                            {u"amount"_s, (n % 7 == 0 ? 1.0 : -1.0) * (2.5 + (n * 37 % 9000) / 100.0)},
                            {u"category"_s, n % 50 == 0 ? u"Imported %1"_s.arg(n % 4) : categories.at(n % categories.size())},
                            {u"description"_s, u"Card purchase %1 at Corner Market"_s.arg(n)}};
            if (n % 10 == 0)
                row.insert(u"note"_s, u"Split with \"Sam\", paid back\nin cash"_s);
            rows.append(row);
        }
    }
};

Household &household()
{
    ensureApp();
    static Household h;
    return h;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The rows one batch writes, read back before the batch is rolled back.
void readStored(Household &h, const std::function<QJsonValue(const QString &, const std::string &)> &run)
{
    auto &db = h.backend->store();
    const QString id =
        run(u"imports:createImportSession"_s,
            compact({{u"importType"_s, u"transactions"_s}, {u"fileName"_s, u"bank.csv"_s}, {u"totalRows"_s, kBatchRows}}))
            .toString();
    const std::string args = compact({{u"importId"_s, id}, {u"transactions"_s, h.rows}});
    CallContext ctx{db, h.backend->tokens(), Identity{kUser, 0}, {}, {}, 0};
    db.transact([&] {
        qint64 last = 0;
        db.withConnection([&](SqliteConnection &c) { last = c.integer("SELECT max(rowid) FROM documents").value_or(0); });
        h.backend->functions().call(FunctionKind::Mutation, u"imports:importTransactions"_s, args, ctx);
        db.withConnection([&](SqliteConnection &c) {
            SqliteStatement &rows = c.cached("SELECT id, tbl, household, account, category, day, status, person, body, ref, amount "
                                             "FROM documents WHERE rowid > ? AND tbl = 'transactions'");
            rows.bind(1, last);
            while (rows.step() == SqliteStatement::Step::Row) {
                Household::Stored row{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5),
                                      rows.text(6), rows.text(7), rows.text(8), rows.text(9), std::nullopt};
                if (!rows.isNull(10))
                    row.amount = rows.real(10);
                h.stored.push_back(std::move(row));
            }
            rows.reset();
            SqliteStatement &lines = c.cached("SELECT l.tbl, l.household, l.category, l.day, l.id, l.account, l.kind, l.merchant, l.amount, "
                                              "l.cents, l.first FROM document_lines l JOIN documents d ON d.id = l.id "
                                              "WHERE d.rowid > ? AND d.tbl = 'transactions' ORDER BY l.category, l.day, l.id");
            lines.bind(1, last);
            while (lines.step() == SqliteStatement::Step::Row)
                h.lines.push_back({lines.text(0), lines.text(1), lines.text(2), lines.text(3), lines.text(4), lines.text(5), lines.text(6),
                                   lines.text(7), lines.real(8), lines.integer(9), lines.integer(10)});
            lines.reset();
            // An entry's row id holds its document's row id in its low 32 bits.
            SqliteStatement &texts = c.cached("SELECT rowid, text FROM document_text WHERE (rowid & 4294967295) > ? ORDER BY rowid");
            texts.bind(1, last);
            while (texts.step() == SqliteStatement::Step::Row)
                h.texts.emplace_back(texts.integer(0), texts.text(1));
            texts.reset();
        });
        return false;
    });
    run(u"imports:rollbackImport"_s, compact({{u"importId"_s, id}}));
}

// The floor: the same documents inserted by plain SQL in one transaction, committed; in
// seconds. With `everything`, their category lines and text entries as well, each table in its
// index's order, as the call writes them. They are taken out again afterwards, untimed.
// A row a statement refuses fails the floor (`failure`): a floor that wrote less than the call
// would be no floor.
double insertFloor(Household &h, bool everything, std::string &failure)
{
    auto &db = h.backend->store();
    double seconds = 0;
    // Each row's statement is reset after it runs: SQLite refuses to bind a statement that has
    // not been, and would run it again with the row before's values.
    const auto run = [&](SqliteConnection &c, SqliteStatement &s) {
        if (!s.run() && failure.empty())
            failure = "the floor's row was refused: " + c.lastError().message.toStdString();
        s.reset();
    };
    const auto text = [](SqliteStatement &s, int i, const QString &v) {
        if (v.isEmpty())
            s.bindNull(i);
        else
            s.bind(i, v);
    };
    db.withConnection([&](SqliteConnection &c) {
        const auto start = std::chrono::steady_clock::now();
        c.exec("BEGIN IMMEDIATE");
        SqliteStatement &insert = c.cached("INSERT INTO documents (id, tbl, household, account, category, day, status, person, body, ref, "
                                           "amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto &row : h.stored) {
            insert.bind(1, row.id).bind(2, row.tbl);
            text(insert, 3, row.household);
            text(insert, 4, row.account);
            text(insert, 5, row.category);
            text(insert, 6, row.day);
            text(insert, 7, row.status);
            text(insert, 8, row.person);
            insert.bind(9, row.body);
            text(insert, 10, row.ref);
            if (row.amount)
                insert.bind(11, *row.amount);
            else
                insert.bindNull(11);
            run(c, insert);
        }
        if (everything) {
            SqliteStatement &line = c.cached("INSERT INTO document_lines (tbl, household, category, day, id, account, amount, kind, "
                                             "merchant, cents, first) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const auto &l : h.lines) {
                line.bind(1, l.tbl).bind(2, l.household).bind(3, l.category).bind(4, l.day).bind(5, l.id).bind(6, l.account);
                line.bind(7, l.amount).bind(8, l.kind).bind(9, l.merchant).bind(10, l.cents).bind(11, l.first);
                run(c, line);
            }
            SqliteStatement &text = c.cached("INSERT INTO document_text (rowid, text) VALUES (?, ?)");
            for (const auto &[entry, value] : h.texts) {
                text.bind(1, entry).bind(2, value);
                run(c, text);
            }
        }
        c.exec("COMMIT");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        c.exec("BEGIN IMMEDIATE");
        for (const char *sql : {"DELETE FROM documents WHERE id = ?", "DELETE FROM document_lines WHERE id = ?"}) {
            SqliteStatement &remove = c.cached(sql);
            for (const auto &row : h.stored) {
                remove.bind(1, row.id);
                run(c, remove);
            }
        }
        SqliteStatement &forget = c.cached("DELETE FROM document_text WHERE rowid = ?");
        for (const auto &[entry, value] : h.texts) {
            forget.bind(1, entry);
            run(c, forget);
        }
        c.exec("COMMIT");
    });
    db.checkpointIfDue();
    return seconds;
}

} // namespace

// One "imports:importTransactions" call of 2,000 rows as the server runs it: the call and its
// commit to the database file; beside it, its floors (insertFloor). Each call goes to a new session, which is rolled back after it
// (untimed), so that the household stays the same size. The rows come in date order (0) or
// newest first (1), as many banks list them.
static void BM_ImportTransactionsBatch(benchmark::State &state)
{
    Household &h = household();
    if (!h.backend || h.rows.isEmpty())
        return state.SkipWithError("the backend did not start");
    QJsonArray rows = h.rows;
    if (state.range(0) == 1) {
        std::vector<QJsonObject> sorted;
        for (const auto &row : h.rows)
            sorted.push_back(row.toObject());
        std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(u"date"_s).toString() > b.value(u"date"_s).toString();
        });
        rows = {};
        for (const auto &row : sorted)
            rows.append(row);
    }
    LocalBackend &b = *h.backend;
    std::string failure;
    double inCall = 0; // seconds spent in the import calls' bodies, before their commits
    const auto run = [&](const QString &name, const std::string &args) {
        CallContext ctx{b.store(), b.tokens(), Identity{kUser, 0}, {}, {}, 0};
        std::optional<FunctionResult> result;
        b.store().transact([&] {
            const auto start = std::chrono::steady_clock::now();
            result = b.functions().call(FunctionKind::Mutation, name, args, ctx);
            if (name == u"imports:importTransactions"_s)
                inCall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return result->has_value();
        });
        if (!*result && failure.empty())
            failure = name.toStdString() + ": " + result->error().message.toStdString();
        return result->value_or(QJsonValue());
    };
    if (h.stored.empty())
        readStored(h, run);
    if (h.stored.size() != std::size_t(kBatchRows))
        return state.SkipWithError("the batch's rows could not be read back");
    double floor = 0, documentsFloor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = run(u"imports:createImportSession"_s,
                               compact({{u"importType"_s, u"transactions"_s}, {u"fileName"_s, u"bank.csv"_s}, {u"totalRows"_s, kBatchRows}}))
                               .toString();
        const std::string args = compact({{u"importId"_s, id}, {u"transactions"_s, rows}});
        state.ResumeTiming();
        bench::profiler("enable\n");
        const QJsonValue reply = run(u"imports:importTransactions"_s, args);
        bench::profiler("disable\n");
        state.PauseTiming();
        // As the server does once the reply is out.
        b.store().checkpointIfDue();
        if (failure.empty() && reply.toObject().value(u"successCount"_s).toInt() != kBatchRows)
            failure = "rows were refused: " + compact(reply.toObject()).substr(0, 300);
        run(u"imports:rollbackImport"_s, compact({{u"importId"_s, id}}));
        b.store().checkpointIfDue();
        documentsFloor += insertFloor(h, false, failure);
        b.store().checkpointIfDue();
        floor += insertFloor(h, true, failure);
        state.ResumeTiming();
        if (!failure.empty())
            break;
    }
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["transactions"] = h.transactions;
    state.counters["rows"] = kBatchRows;
    // The call's own share; the rest is its commit.
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["call_ms"] = inCall * 1e3 / n;
    // The like floor: the same rows of every table the call writes row by row (the documents,
    // their category lines, their text entries), through the same indexes; the sums it keeps per
    // account and period are left out, so that it stays below the call. Beside it the documents alone.
    state.counters["floor_ms"] = floor * 1e3 / n;
    state.counters["documents_floor_ms"] = documentsFloor * 1e3 / n;
}
BENCHMARK(BM_ImportTransactionsBatch)->ArgName("newestFirst")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same call as the app makes it: over loopback, with the import history live, from the
// mutation sent to its reply.
static void BM_ImportTransactionsBatchRoundTrip(benchmark::State &state)
{
    Household &h = household();
    if (!h.backend || h.rows.isEmpty())
        return state.SkipWithError("the backend did not start");
    auto auth = std::make_shared<FixedToken>();
    auth->token = h.backend->tokens().issue(kUser, u"convex"_s, 3600).toStdString();
    realtime::RealtimeClient client(h.backend->deploymentUrl(), auth);
    client.loginFromCache();
    if (!QTest::qWaitFor([&] { return client.currentAuthState().kind == realtime::AuthState::Kind::Authenticated; }, 20000))
        return state.SkipWithError("the client did not sign in");
    QObject context;
    int histories = 0;
    auto history = client.subscribe<std::size_t>(
        "imports:getImportHistory", R"({"limit":20})", [](std::string_view json) -> Expected<std::size_t, std::string> { return json.size(); },
        &context, [&](Expected<std::size_t, realtime::ClientError>) { ++histories; });
    if (!QTest::qWaitFor([&] { return histories > 0; }, 20000))
        return state.SkipWithError("the history did not arrive");
    std::string failure;
    const auto call = [&](const char *name, const std::string &args) {
        std::optional<Expected<std::string, realtime::ClientError>> reply;
        client.mutation(name, args, &context, [&](Expected<std::string, realtime::ClientError> r) { reply = std::move(r); });
        waitUntil([&] { return reply.has_value(); });
        if (!*reply && failure.empty())
            failure = std::string(name) + ": " + reply->error().message;
        return reply->value_or(std::string("\"\""));
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::string id = call("imports:createImportSession", R"({"importType":"transactions","fileName":"bank.csv","totalRows":2000})");
        id = id.substr(1, id.size() - 2); // the id's JSON text
        const std::string args = compact({{u"importId"_s, QString::fromStdString(id)}, {u"transactions"_s, h.rows}});
        state.ResumeTiming();
        call("imports:importTransactions", args);
        state.PauseTiming();
        call("imports:rollbackImport", R"({"importId":")" + id + R"("})");
        state.ResumeTiming();
        if (!failure.empty())
            break;
    }
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["transactions"] = h.transactions;
}
BENCHMARK(BM_ImportTransactionsBatchRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
