// Linking a bank of three accounts as the app lives through it: the embedded backend on its own
// thread with the generator's 100,000-transaction household (20 families over ten years, in a
// database file), the real client and the facade on this thread, the window's, with every
// app-wide data set armed and settled. One of the household's accounts kept by hand ends like
// the bank's checking, so the link waits for its set-up, which makes all three new accounts.
// Timed from sending "plaid:exchangePublicToken" (the link token and its sign-in made before,
// untimed) through "plaid:finalizeAccountSetup" to the moment this thread has handled both a
// progress of "ready" (the backfill sheet's query) and the app's accounts data set with the
// three accounts on the bank's balances. The history's staged waits are at zero and the
// backend's clock stands on the household's day.
//
// Each history chunk (three months of the three accounts) is one write: its time runs from the
// step's look at the backend's clock to the commit's signal, which comes once the queries it
// touched are marked to run again (they run, once for the whole run of steps, when the runner
// pauses, and count in the link's time). Its floor: the same rows inserted into a copy of the
// same database in one plain SQLite transaction, same durability, same run.
//
// Where a chunk's time goes: each query whose value moved during the link, run once more on its
// own on the backend's thread afterwards, is printed with its time.
//
// Run it under `taskset -c <one cpu>`: the backend's, the client's and the window's threads then
// share one core. With FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf record
// --control=fifo:<path> -D -1), recording runs only while a link does.
#include "LiveBench.h"
#include "LiveMutation.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/bankconnections/SandboxBanks.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

using namespace fenlark;
using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;
using bench::TappedClient;

const QDate kToday(2025, 3, 15);
const QString kBank = u"ins_lakeside"_s;
// No live value for this long: the data sets have settled.
constexpr auto kQuiet = std::chrono::milliseconds(1000);

std::string compact(const QJsonValue &v)
{
    return (v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject())).toJson(QJsonDocument::Compact).toStdString();
}

// The database made once, with a member who owns the household; every run opens a copy of it,
// since a link cannot be undone without trace.
struct Prepared {
    QTemporaryDir dir;
    QString userId, household;
    double transactions = 0;

    Prepared()
    {
        LocalBackend backend(options(dir.path()));
        if (!backend.start())
            return;
        auto &db = backend.store();
        household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
        const QString mask = sandboxBank(kBank)->accounts.first().mask;
        backend.server().write([&] {
            userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
            for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(household)))
                if (a.value(u"name"_s).toString() == u"Everyday Checking 1"_s)
                    db.patch(u"accounts"_s, a.value(u"_id"_s).toString(), {{u"last4"_s, mask}});
        });
        transactions = double(db.count(DocumentQuery::from(u"transactions"_s).inHousehold(household)));
    }

    static LocalBackend::Options options(const QString &folder)
    {
        LocalBackend::Options options;
        options.dataFolder = folder;
        options.demoSize = 20;
        options.demoYears = 10;
        options.clock = std::make_shared<platform::ManualClock>(QDateTime(kToday, QTime(12, 0)), platform::ManualClock::Motion::Running);
        return options;
    }

    bool copyTo(const QString &folder) const { return bench::copyDataFiles(dir.path(), folder); }
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

// The backend's writes as they commit, on its thread: each from the first look at the clock
// after the commit before it (a step of the history reads the clock first) to its own commit's
// signal, with the transactions it inserted.
struct CommitLog {
    struct Commit {
        Clock::time_point start, end;
        double cpuMs = 0; // the backend thread's own time on a CPU meanwhile
        int insertedRows = 0;
    };
    std::mutex lock;
    std::vector<Commit> commits;
    std::atomic<bool> armed = true;
    std::atomic<Clock::rep> start = 0;
    std::atomic<qint64> startCpu = 0;

    void onClock()
    {
        if (armed.exchange(false)) {
            start = Clock::now().time_since_epoch().count();
            startCpu = bench::ThreadTimes::now().running;
        }
    }
    void onCommit(const WriteSet &writes)
    {
        const auto end = Clock::now();
        const double cpuMs = double(bench::ThreadTimes::now().running - startCpu) / 1e6;
        int rows = 0;
        for (const auto &w : writes)
            rows += w.table == u"transactions"_s && !w.before && w.after ? 1 : 0;
        const std::lock_guard guard(lock);
        commits.push_back({Clock::time_point(Clock::duration(start.load())), end, cpuMs, rows});
        armed = true;
    }
};

// The floor of a chunk: its rows inserted into the documents table of a copy of the database
// made before the link, in one transaction, with the store's durability and cache.
class PlainSqlite
{
public:
    explicit PlainSqlite(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            return;
        for (const char *sql : {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                                "PRAGMA cache_size = -65536"})
            sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
                           "INSERT INTO documents (household, account, day, amount, body, id, tbl) VALUES (?, ?, ?, ?, ?, ?, 'transactions')",
                           -1, &m_insert, nullptr);
    }
    ~PlainSqlite()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    bool ok() const { return m_insert != nullptr; }

    // Milliseconds for the rows in one committed transaction; a rolled back pass first warms
    // the pages they touch, as the store's pages are warm.
    std::optional<double> insert(const std::vector<QJsonObject> &rows)
    {
        std::vector<std::pair<QByteArray, QJsonObject>> bodies;
        for (const auto &r : rows)
            bodies.emplace_back(QJsonDocument(r).toJson(QJsonDocument::Compact), r);
        if (!pass(bodies, "ROLLBACK"))
            return std::nullopt;
        const auto start = Clock::now();
        if (!pass(bodies, "COMMIT"))
            return std::nullopt;
        return msBetween(start, Clock::now());
    }

private:
    bool pass(const std::vector<std::pair<QByteArray, QJsonObject>> &bodies, const char *end)
    {
        if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        for (const auto &[body, row] : bodies) {
            const QByteArray household = row.value(u"householdId"_s).toString().toUtf8(), account = row.value(u"accountId"_s).toString().toUtf8();
            const QByteArray day = row.value(u"date"_s).toString().toUtf8(), id = row.value(u"_id"_s).toString().toUtf8();
            sqlite3_bind_text(m_insert, 1, household.constData(), int(household.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(m_insert, 2, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(m_insert, 3, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(m_insert, 4, row.value(u"amount"_s).toDouble());
            sqlite3_bind_text(m_insert, 5, body.constData(), int(body.size()), SQLITE_STATIC);
            sqlite3_bind_text(m_insert, 6, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            const int step = sqlite3_step(m_insert);
            sqlite3_reset(m_insert);
            if (step != SQLITE_DONE) {
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                return false;
            }
        }
        return sqlite3_exec(m_db, end, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};

// Each query that moved, by its time alone on the final data (ms), longest first.
std::vector<std::pair<double, std::string>> queryTimes(LocalBackend &local, const Prepared &p, const std::vector<TappedClient::Handled> &moved)
{
    std::map<std::pair<std::string, std::string>, int> distinct;
    for (const auto &h : moved)
        ++distinct[{h.name, h.args}];
    std::vector<std::pair<double, std::string>> out;
    QMetaObject::invokeMethod(
        &local.server(),
        [&] {
            for (const auto &[query, values] : distinct) {
                CallContext ctx{local.store(), local.tokens(), Identity{p.userId, 0, p.household}, {}, {}, qint64(local.store().clock()())};
                FunctionTable::resolveHousehold(ctx);
                const auto start = Clock::now();
                const auto result = local.functions().callText(FunctionKind::Query, QString::fromStdString(query.first),
                                                               query.second.empty() ? std::string("{}") : query.second, ctx);
                const double ms = msBetween(start, Clock::now());
                out.emplace_back(ms, query.first + " x" + std::to_string(values)
                                         + (result ? "" : " (failed: " + result.error().message.toStdString() + ")"));
            }
        },
        Qt::BlockingQueuedConnection);
    std::sort(out.rbegin(), out.rend());
    return out;
}

struct Run {
    double exchange = 0, finalize = 0, ready = 0;
    double rows = 0, chunks = 0;
    double longestChunk = 0, longestChunkCpu = 0;
    double worstRatio = 0, chunkFloor = 0; // the highest chunk-to-floor ratio, and that chunk's floor
    std::vector<double> chunkMs, chunkCpuMs, floorMs;
    std::vector<std::pair<double, std::string>> queries;
    StallMeter::Figures link, idle;
};

std::optional<Run> linkOnce(const Prepared &p, std::string &failure)
{
    const auto fail = [&](std::string why) {
        failure = std::move(why);
        return std::nullopt;
    };
    QTemporaryDir data, floorData;
    if (!p.copyTo(data.path()) || !p.copyTo(floorData.path()))
        return fail("the database could not be copied");
    // Made before the backend, which calls into it until it stops.
    CommitLog log;
    LocalBackend local(Prepared::options(data.path()));
    if (!local.start())
        return fail("the backend did not start");
    // The backend's clock runs on the household's day; the history's staged waits are at zero.
    const qint64 noon = QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch();
    const auto started = Clock::now();
    QMetaObject::invokeMethod(
        &local.server(),
        [&] {
            local.store().setClock([&log, noon, started] {
                log.onClock();
                return double(noon) + msBetween(started, Clock::now());
            });
        },
        Qt::BlockingQueuedConnection);
    local.bankBackfills().setPacing({0, 0, 0});
    QObject::connect(&local.server(), &LocalSyncServer::committed, &local.server(), [&log](const WriteSet &w) { log.onCommit(w); },
                     Qt::DirectConnection);

    bench::LiveFacade live(local, p.userId, kToday);
    auto &client = live.client;
    auto &facade = live.facade;
    const auto settled = [&] {
        return facade->isConnected() && client->live() > 0 && !client->handled().empty() && Clock::now() - client->lastDelivered() > kQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180)))
        return fail("the data sets did not settle");

    // The link page's session and its sign-in at the bank, as the page's post makes them.
    std::optional<std::string> linkToken;
    auto tokenCall = facade->action("plaid:createLinkToken", backend::BackendArgs().set("platform", "web"))
                         .subscribe([&](std::string t) { linkToken = t; }, [](rx::Completion<realtime::ClientError>) {});
    if (!runUntil([&] { return linkToken.has_value(); }, std::chrono::seconds(30)))
        return fail("no link token");
    const QString link = QJsonDocument::fromJson(QByteArray::fromStdString("[" + *linkToken + "]")).array().at(0).toString();
    std::optional<QString> publicToken;
    local.server().write([&] { publicToken = completeLinkSession(local.store(), link, kBank, noon); });
    if (!publicToken)
        return fail("the sign-in gave no public token");
    runUntil([&] { return Clock::now() - client->lastDelivered() > std::chrono::milliseconds(300); }, std::chrono::seconds(10));

    const SandboxBank &bank = *sandboxBank(kBank);
    Run run;
    StallMeter meter;
    std::optional<QJsonObject> exchanged;
    std::optional<bool> finalized;
    std::optional<Clock::time_point> readyAt, heldAt;
    rx::Cancellable progress;
    std::optional<std::string> error;
    const auto onError = [&](rx::Completion<realtime::ClientError> c) {
        if (c.isFailure())
            error = c.error().message;
    };
    const std::size_t commitsBefore = [&] {
        const std::lock_guard guard(log.lock);
        return log.commits.size();
    }();
    const std::size_t handledAtStart = client->handled().size();
    bench::profiler("enable\n");
    meter.start();
    const auto sent = Clock::now();
    auto exchange = facade->action("plaid:exchangePublicToken", backend::BackendArgs().set("publicToken", publicToken->toStdString()))
                        .subscribe(
                            [&](std::string reply) {
                                run.exchange = msBetween(sent, Clock::now());
                                exchanged = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
                            },
                            onError);
    if (!runUntil([&] { return exchanged.has_value() || error; }, std::chrono::seconds(30)) || error)
        return fail("the exchange failed: " + error.value_or("no answer"));
    const QString itemId = exchanged->value(u"itemId"_s).toString();
    if (exchanged->value(u"status"_s).toString() != u"needs_review"_s)
        return fail("the link did not wait for its set-up");
    // The backfill sheet's progress and the accounts list, handled here as the app's are.
    progress = client->subscribe("bankBackfill:getProgress", backend::BackendArgs().set("itemId", itemId.toStdString()).toJson())
                   .subscribe(
                       [&](std::string value) {
                           QMetaObject::invokeMethod(QCoreApplication::instance(), [&, value] {
                               const auto p = QJsonDocument::fromJson(QByteArray::fromStdString(value)).object();
                               if (!readyAt && p.value(u"stage"_s).toString() == u"ready"_s)
                                   readyAt = Clock::now();
                           });
                       },
                       onError);
    // The app's own accounts data set: the three accounts on the bank's balances.
    const auto holds = [&] {
        int onBalance = 0;
        for (const auto &a : facade->accounts())
            for (const auto &b : bank.accounts)
                if (a.name == b.name.toStdString() && std::abs(a.currentBalance - b.balance) < 0.005)
                    ++onBalance;
        return onBalance == int(bank.accounts.size());
    };
    const auto held = QObject::connect(facade.get(), &backend::AppDataSets::accountsChanged, [&] {
        if (!heldAt && holds())
            heldAt = Clock::now();
    });
    QJsonArray decisions;
    for (const auto &a : bank.accounts)
        decisions.append(QJsonObject{{u"externalAccountId"_s, itemId + u':' + a.key}});
    const auto finalizeSent = Clock::now();
    auto finalize = facade->action("plaid:finalizeAccountSetup",
                                   backend::BackendArgs().set("itemId", itemId.toStdString()).setRaw("decisions", compact(decisions)))
                        .subscribe(
                            [&](std::string) {
                                run.finalize = msBetween(finalizeSent, Clock::now());
                                finalized = true;
                            },
                            onError);
    const bool done = runUntil([&] { return (readyAt && heldAt && finalized) || error; }, std::chrono::seconds(60));
    run.link = meter.stop();
    bench::profiler("disable\n");
    const auto span = Clock::now() - sent;
    const std::size_t handledBefore = handledAtStart;
    if (!done || error)
        return fail(error ? "the link failed: " + *error : "the history did not arrive");
    run.ready = msBetween(sent, std::max(*readyAt, *heldAt));
    progress.cancel();
    QObject::disconnect(held);

    // The same span with nothing to do: what the machine itself adds to the stalls.
    run.idle = bench::idleStalls(span);

    // The chunks, newest months first, and their rows for the floor.
    std::vector<CommitLog::Commit> chunks;
    {
        const std::lock_guard guard(log.lock);
        for (std::size_t i = commitsBefore; i < log.commits.size(); ++i)
            if (log.commits[i].insertedRows > 0)
                chunks.push_back(log.commits[i]);
    }
    std::map<QString, int> chunkOfMonth;
    for (int m = 0; m < backfill::kMonths; ++m)
        chunkOfMonth[QDate(kToday.year(), kToday.month(), 1).addMonths(-m).toString(u"yyyy-MM"_s)] = m / backfill::kChunkMonths;
    std::vector<std::vector<QJsonObject>> rowsOf(std::size_t(backfill::kMonths / backfill::kChunkMonths));
    QStringList newAccounts;
    for (const auto &a : local.store().select(DocumentQuery::from(u"accounts"_s).inHousehold(p.household).where(DocumentKey::Parent, itemId)))
        newAccounts.append(a.value(u"_id"_s).toString());
    for (const QString &account : newAccounts)
        for (const auto &t : local.store().select(DocumentQuery::from(u"transactions"_s).inHousehold(p.household).where(DocumentKey::Account, account)))
            if (const auto c = chunkOfMonth.find(t.value(u"month"_s).toString()); c != chunkOfMonth.end())
                rowsOf[std::size_t(c->second)].push_back(t);
    if (chunks.size() != rowsOf.size())
        return fail("the history came in " + std::to_string(chunks.size()) + " chunks");
    PlainSqlite floor(QDir(floorData.path()).filePath(QFileInfo(local.databasePath()).fileName()));
    if (!floor.ok())
        return fail("the floor's database did not open");
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (int(rowsOf[i].size()) != chunks[i].insertedRows)
            return fail("a chunk's rows differ from its floor's");
        const auto floorMs = floor.insert(rowsOf[i]);
        if (!floorMs)
            return fail("the floor's insert failed");
        const double ms = msBetween(chunks[i].start, chunks[i].end);
        run.chunkMs.push_back(ms);
        run.chunkCpuMs.push_back(chunks[i].cpuMs);
        run.floorMs.push_back(*floorMs);
        run.rows += chunks[i].insertedRows;
        run.longestChunk = std::max(run.longestChunk, ms);
        run.longestChunkCpu = std::max(run.longestChunkCpu, chunks[i].cpuMs);
        if (ms / *floorMs > run.worstRatio) {
            run.worstRatio = ms / *floorMs;
            run.chunkFloor = *floorMs;
        }
    }
    run.chunks = double(chunks.size());
    run.queries = queryTimes(local, p, std::vector<TappedClient::Handled>(client->handled().begin() + std::ptrdiff_t(handledBefore),
                                                                          client->handled().end()));
    return run;
}

std::string joined(const std::vector<double> &values)
{
    std::string out;
    char one[32];
    for (const double v : values) {
        std::snprintf(one, sizeof one, out.empty() ? "%.1f" : " %.1f", v);
        out += one;
    }
    return out;
}

// Five links, each on a fresh copy of the database; the counters are their medians.
void BM_LinkABankWithTheAppsDataSetsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.userId.isEmpty())
        return state.SkipWithError("the household was not made");
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = linkOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->ready / 1000);
        std::fprintf(stderr,
                     "link: exchange %.0f ms, finalize %.0f ms, ready and held %.0f ms; %.0f rows in %.0f chunks, ms [%s], of "
                     "them the backend thread's own [%s], floors [%s]; main thread: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms; idle: longest stall "
                     "%.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                     run->exchange, run->finalize, run->ready, run->rows, run->chunks, joined(run->chunkMs).c_str(),
                     joined(run->chunkCpuMs).c_str(), joined(run->floorMs).c_str(), run->link.longest, run->link.longestOwn, run->link.longestWork, run->idle.longest,
                     run->idle.longestOwn, run->idle.longestWork);
        std::string queries;
        for (const auto &[ms, name] : run->queries) {
            char one[160];
            std::snprintf(one, sizeof one, "%s%s %.1f ms", queries.empty() ? "" : ", ", name.c_str(), ms);
            queries += one;
        }
        std::fprintf(stderr, "  queries that moved, each alone: %s\n", queries.c_str());
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, double>>{
                 {"exchange_ms", run->exchange},
                 {"finalize_ms", run->finalize},
                 {"ready_ms", run->ready},
                 {"rows", run->rows},
                 {"chunk_ms_max", run->longestChunk},
                 {"chunk_cpu_ms_max", run->longestChunkCpu},
                 {"chunk_floor_ratio_max", run->worstRatio},
                 {"chunk_floor_ms", run->chunkFloor},
                 {"stall_ms", run->link.longest},
                 {"own_stall_ms", run->link.longestOwn},
                 {"work_ms", run->link.longestWork},
                 {"idle_stall_ms", run->idle.longest},
                 {"idle_own_stall_ms", run->idle.longestOwn},
                 {"idle_work_ms", run->idle.longestWork}})
            figures[name].push_back(value);
    }
    for (const auto &[name, values] : figures)
        state.counters[name] = bench::median(values);
    state.counters["transactions"] = p.transactions;
}
BENCHMARK(BM_LinkABankWithTheAppsDataSetsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
