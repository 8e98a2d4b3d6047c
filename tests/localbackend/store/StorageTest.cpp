#include "FullDiskVfs.h"
#include "LiveQueries.h"
#include "LoopbackMember.h"
#include "SyncWire.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/RuleScan.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/StoreSchema.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/store/projections/AccountSums.h"
#include "localbackend/store/projections/ChildCounts.h"
#include "localbackend/store/projections/InvestmentValues.h"
#include "localbackend/store/projections/PeriodSums.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

using namespace fenlark;
using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;
using fixture::FullDiskVfs;
using fixture::LoopbackMember;

namespace {

const QString kUser = u"user_saver"_s;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file holding the demo household as of 15 March 2025, closed again.
void makeDemoFile(const QString &path)
{
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db) << db.error().toStdString();
    ASSERT_TRUE((*db)->initialize([&] {
        DemoHouseholdGenerator::Options options;
        options.today = QDate(2025, 3, 15);
        DemoHouseholdGenerator::generate(**db, options);
        return true;
    }, nullptr));
}

// What the background check of the file answers, once it has answered (none if it did not start
// or did not answer in time).
std::vector<std::optional<QString>> backgroundCheckAnswers(LocalDocumentStore &store)
{
    struct Answers
    {
        std::mutex mutex;
        std::vector<std::optional<QString>> list;
    };
    const auto answers = std::make_shared<Answers>();
    if (!store.checkFileInBackground([answers](std::optional<QString> problem) {
            std::lock_guard lock(answers->mutex);
            answers->list.push_back(std::move(problem));
        }))
        return {};
    LoopbackMember::wait([&] {
        std::lock_guard lock(answers->mutex);
        return !answers->list.empty();
    });
    std::lock_guard lock(answers->mutex);
    return answers->list;
}

void runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The notes of the newest transactions of the member's household, by id.
std::map<QString, QString> notesOf(LoopbackMember &member, int count = 300)
{
    const auto page = member.query("transactions:getTransactions",
                                   {{u"paginationOpts"_s, QJsonObject{{u"numItems"_s, count}, {u"cursor"_s, QJsonValue()}}}});
    std::map<QString, QString> notes;
    if (page && *page)
        for (const auto &row : (**page).toObject().value(u"page"_s).toArray())
            notes[row.toObject().value(u"_id"_s).toString()] = row.toObject().value(u"note"_s).toString();
    return notes;
}

// The ids of every row of the member's history, page after page of 100 to the last.
std::vector<QString> idsOfEveryPage(LoopbackMember &member)
{
    std::vector<QString> ids;
    QJsonValue cursor;
    for (int pages = 0; pages < 1000; ++pages) {
        const auto page = member.query("transactions:getTransactions",
                                       {{u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 100}, {u"cursor"_s, cursor}}}});
        if (!page || !*page)
            break;
        const QJsonObject reply = (**page).toObject();
        for (const auto &row : reply.value(u"page"_s).toArray())
            ids.push_back(row.toObject().value(u"_id"_s).toString());
        if (reply.value(u"isDone"_s).toBool(true))
            break;
        cursor = reply.value(u"continueCursor"_s);
    }
    return ids;
}

// The same rows as the data export pages them, passed on as they are kept.
std::vector<QString> idsOfEveryExportPage(LoopbackMember &member)
{
    std::vector<QString> ids;
    QJsonValue cursor = QJsonValue::Null;
    for (int pages = 0; pages < 1000; ++pages) {
        const auto page = member.query("users:exportUserDataPage", {{u"table"_s, u"transactions"_s}, {u"cursor"_s, cursor}});
        if (!page || !*page)
            break;
        const QJsonObject reply = (**page).toObject();
        for (const auto &row : reply.value(u"rows"_s).toArray())
            ids.push_back(row.toObject().value(u"_id"_s).toString());
        if (reply.value(u"isDone"_s).toBool(true))
            break;
        cursor = reply.value(u"continueCursor"_s);
    }
    return ids;
}

// The standalone backend as a child process on a data folder.
class BackendProcess
{
public:
    // Four years of history by default: enough transactions for a long burst.
    explicit BackendProcess(const QString &folder, const QStringList &options = {u"--years"_s, u"4"_s})
    {
        process.start(QStringLiteral(FENLARK_LOCALBACKEND_TOOL), QStringList{u"--data-folder"_s, folder} + options);
        LoopbackMember::wait([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; });
        url = QUrl(QString::fromUtf8(process.readLine()).trimmed());
    }
    ~BackendProcess()
    {
        process.kill();
        process.waitForFinished();
    }

    QProcess process;
    QUrl url;
};

} // namespace

// Every mutation the backend acknowledged is in its database after it is killed in the middle
// of a burst under the app's live queries; the database opens again as if nothing happened.
TEST(Storage, EveryAcknowledgedMutationOutlivesAKill)
{
    QTemporaryDir dir;
    constexpr int burst = 1500;
    std::vector<QString> ids;
    std::set<QString> acknowledged, refused;
    {
        BackendProcess backend(dir.path());
        ASSERT_TRUE(backend.url.isValid()) << backend.process.readAllStandardError().toStdString();
        LoopbackMember member(backend.url, TokenAuthority(dir.path()), kUser);
        ASSERT_TRUE(member.signIn());
        ASSERT_TRUE(member.mutate("myFunctions:ensureUserHasOrganization").value());
        for (const auto &[id, note] : notesOf(member, burst))
            ids.push_back(id);
        ASSERT_EQ(ids.size(), std::size_t(burst));
        fixture::LiveQueries live(member);
        ASSERT_TRUE(live.allArrived());
        const auto pid = pid_t(backend.process.processId());
        for (int i = 0; i < burst; ++i) {
            const QString id = ids[std::size_t(i)];
            // Every tenth one is refused (a date that does not exist): it must leave nothing.
            QJsonObject args{{u"transactionId"_s, id}, {u"note"_s, u"burst "_s + id}};
            if (i % 10 == 9)
                args.insert(u"date"_s, u"2025-02-30"_s);
            member.send("transactions:updateTransaction", args, [&, id, pid](LoopbackMember::Result r) {
                (r ? acknowledged : refused).insert(id);
                if (acknowledged.size() == 40)
                    ::kill(pid, SIGKILL); // at once, with most of the burst still on its way
            });
        }
        ASSERT_TRUE(LoopbackMember::wait([&] { return backend.process.state() == QProcess::NotRunning; }));
    }
    ASSERT_GE(acknowledged.size(), 40u);
    ASSERT_LT(acknowledged.size() + refused.size(), std::size_t(burst)) << "the kill came after the burst";

    BackendProcess again(dir.path());
    ASSERT_TRUE(again.url.isValid()) << again.process.readAllStandardError().toStdString();
    LoopbackMember member(again.url, TokenAuthority(dir.path()), kUser);
    ASSERT_TRUE(member.signIn());
    const auto notes = notesOf(member, burst);
    for (const QString &id : acknowledged)
        EXPECT_EQ(notes.at(id), u"burst "_s + id);
    for (const QString &id : refused)
        EXPECT_TRUE(notes.at(id).isEmpty()) << id.toStdString();
}

// The lines the backend writes about records it could not read.
struct UnreadableLines {
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QLatin1String(context.category) == QLatin1String("fenlark.localbackend")
            && message.contains(u"could not be read"_s)) {
            const std::lock_guard lock(mutex);
            lines.append(message);
            return;
        }
        previous(type, context, message);
    }
    static inline std::mutex mutex;
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;
};

// Damage inside a row's stored text passes the page check at open. The first read that meets
// the row logs its table and id once, counts it and tells the app; the row is left out of every
// read, and the rest of the household reads as before.
TEST(Storage, ARecordWhoseTextIsDamagedIsLeftOutLoggedOnceAndCounted)
{
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    QString damaged;
    std::vector<QString> others;
    {
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start());
        backend.server().write([&] {
            auto &db = backend.store();
            const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
            damaged = db.page(DocumentQuery::from(u"transactions"_s).inHousehold(household), 1).rows.first().value(u"_id"_s).toString();
        });
        LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
        ASSERT_TRUE(member.signIn());
        others = idsOfEveryPage(member);
    }
    ASSERT_FALSE(damaged.isEmpty());
    // The newest row, on the first page: the pages after it still follow.
    ASSERT_GT(others.size(), 200u);
    ASSERT_EQ(others.front(), damaged);
    others.erase(others.begin());
    // A few bytes of its text gone: the page still checks out, the document no longer decodes.
    runSql(dir.filePath(u"local-backend.db"_s),
           u"UPDATE documents SET body = substr(body, 1, length(body) - 3) WHERE id = '%1'"_s.arg(damaged).toUtf8().constData());

    UnreadableLines::previous = qInstallMessageHandler(&UnreadableLines::handle);
    LocalBackend backend(options);
    std::mutex toldMutex;
    std::vector<int> told;
    QObject::connect(&backend, &LocalBackend::unreadableRecordsFound, [&](int count) {
        const std::lock_guard lock(toldMutex);
        told.push_back(count);
    });
    ASSERT_TRUE(backend.start());
    LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
    ASSERT_TRUE(member.signIn());
    // Every other row, in its order, and no empty one in its place; the second time from the
    // memory of decoded texts. The export's pages leave it out too, and it is told of once.
    for (int read = 0; read < 2; ++read) {
        const auto ids = idsOfEveryPage(member);
        EXPECT_EQ(ids.size(), others.size()) << read;
        EXPECT_TRUE(ids == others) << read;
        EXPECT_TRUE(idsOfEveryExportPage(member) == others) << read << ": the export, which reads the kept text undecoded";
    }
    const auto one = member.query("transactions:getTransaction", {{u"transactionId"_s, damaged}});
    EXPECT_TRUE(!one || !*one || (**one).isNull());
    qInstallMessageHandler(UnreadableLines::previous);

    EXPECT_EQ(backend.store().unreadableCount(), 1);
    {
        const std::lock_guard lock(toldMutex);
        EXPECT_EQ(told, std::vector<int>{1});
    }
    const std::lock_guard lock(UnreadableLines::mutex);
    ASSERT_EQ(UnreadableLines::lines.size(), 1) << UnreadableLines::lines.join(u'\n').toStdString();
    EXPECT_TRUE(UnreadableLines::lines.first().contains(u"transactions "_s + damaged)) << UnreadableLines::lines.first().toStdString();
}

// Every way a stored account's text can fail to be a document: each is found by the first read
// that meets it, logged once with its table and id, counted and told to the app; the account is
// left out and the others read as before.
TEST(Storage, EveryDamagedRecordIsFoundLoggedOnceAndTold)
{
    const struct {
        const char *what;
        const char *sql; // the body the account is given, in SQL
    } payloads[] = {
        {"cut short", "substr(body, 1, length(body) - 3)"},
        {"not JSON", "'not a record'"},
        {"a list", "'[1,2,3]'"},
        {"null", "'null'"},
        {"a number", "'42'"},
        {"a text", "'\"Everyday\"'"},
        {"an empty object", "'{}'"},
        {"an object without its id", "json_remove(body, '$._id')"},
        {"bytes that are not UTF-8", "CAST(x'7b225f6964223a22ff227d' AS TEXT)"},
    };
    for (const auto &payload : payloads) {
        SCOPED_TRACE(payload.what);
        QTemporaryDir dir;
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
        QString damaged;
        qsizetype accounts = 0;
        {
            LocalBackend backend(options);
            ASSERT_TRUE(backend.start());
            backend.server().write([&] {
                auto &db = backend.store();
                const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
                db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
            });
            LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
            ASSERT_TRUE(member.signIn());
            const auto listed = member.query("accounts:getAccounts");
            ASSERT_TRUE(listed && *listed);
            accounts = (**listed).toArray().size();
            damaged = (**listed).toArray().first().toObject().value(u"_id"_s).toString();
        }
        ASSERT_FALSE(damaged.isEmpty());
        runSql(dir.filePath(u"local-backend.db"_s),
               u"UPDATE documents SET body = %1 WHERE id = '%2'"_s.arg(QString::fromLatin1(payload.sql), damaged).toUtf8().constData());

        UnreadableLines::lines.clear();
        UnreadableLines::previous = qInstallMessageHandler(&UnreadableLines::handle);
        LocalBackend backend(options);
        std::atomic<int> told = 0;
        QObject::connect(&backend, &LocalBackend::unreadableRecordsFound, [&](int) { ++told; });
        ASSERT_TRUE(backend.start());
        LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
        ASSERT_TRUE(member.signIn());
        for (int read = 0; read < 2; ++read) {
            const auto listed = member.query("accounts:getAccounts");
            ASSERT_TRUE(listed && *listed);
            EXPECT_EQ((**listed).toArray().size(), accounts - 1) << read;
            for (const auto &a : (**listed).toArray())
                EXPECT_NE(a.toObject().value(u"_id"_s).toString(), damaged);
        }
        qInstallMessageHandler(UnreadableLines::previous);
        EXPECT_EQ(backend.store().unreadableCount(), 1);
        EXPECT_EQ(told.load(), 1);
        const std::lock_guard lock(UnreadableLines::mutex);
        ASSERT_EQ(UnreadableLines::lines.size(), 1) << UnreadableLines::lines.join(u'\n').toStdString();
        EXPECT_TRUE(UnreadableLines::lines.first().contains(u"accounts "_s + damaged)) << UnreadableLines::lines.first().toStdString();
    }
}

// A document whose text is JSON but no longer the document its table holds (a field the app
// cannot do without gone or null, a field of another kind, the household's id a number) is as
// damaged as a text cut short: found by the first read that meets it, logged once with its table
// and id, told, and left out of the page that lists it, whose other rows read as before. Passed
// on, one such row made the app refuse the whole list, or a page dropped it without a word.
TEST(Storage, EveryKindOfDocumentDamagedInItsFieldsIsFoundLoggedOnceAndTold)
{
    const QJsonObject newest{{u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 50}, {u"cursor"_s, QJsonValue()}}}};
    const struct {
        const char *table;
        const char *damage; // the body the document is given, in SQL
        const char *query;
        QJsonObject args;
    } cases[] = {
        {"accounts", "substr(body, 1, length(body) - 3)", "accounts:getAccounts", {}},
        {"accounts", "json_set(body, '$.name', 7)", "accounts:getAccounts", {}},
        {"accounts", "json_remove(body, '$.type')", "accounts:getAccounts", {}},
        {"transactions", "'[1,2]'", "transactions:getTransactions", newest},
        {"transactions", "json_set(body, '$.amount', 'twelve')", "transactions:getTransactions", newest},
        {"categories", "json_remove(body, '$.type')", "categories:getCategories", {}},
        {"debts", "json_set(body, '$.name', json('null'))", "debts:getDebts", {}},
        {"savingsGoals", "json_set(body, '$.householdId', 7)", "savingsGoals:getSavingsGoals", {}},
        {"recurringSeries", "json_set(body, '$.name', json('[]'))", "recurring:listRecurringSeries", {}},
        {"budgets", "json_set(body, '$.amount', json('true'))", "budgets:getBudgetsForMonth", {{u"month"_s, u"2025-03"_s}}},
    };
    QTemporaryDir demo;
    LocalBackend::Options options;
    options.dataFolder = demo.path();
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    // The ids of each table's documents in the member's household, and which of them each page lists.
    std::map<std::string, std::vector<QString>> ids;
    std::map<std::string, QString> listed;
    const auto idsIn = [&](const char *table, const QString &text) {
        std::set<QString> found;
        for (const QString &id : ids[table])
            if (text.contains(u'"' + id + u'"'))
                found.insert(id);
        return found;
    };
    const auto textOf = [](const std::optional<LoopbackMember::Result> &reply) {
        if (!reply || !*reply)
            return QString();
        return QString::fromUtf8(QJsonDocument(QJsonArray{**reply}).toJson(QJsonDocument::Compact));
    };
    {
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start());
        backend.server().write([&] {
            auto &db = backend.store();
            const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, kUser}, {u"role"_s, u"owner"_s}});
            for (const auto &c : cases)
                for (const auto &d : db.select(DocumentQuery::from(QString::fromLatin1(c.table)).inHousehold(household)))
                    ids[c.table].push_back(d.value(u"_id"_s).toString());
        });
        LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
        ASSERT_TRUE(member.signIn());
        for (const auto &c : cases)
            listed[c.query] = textOf(member.query(c.query, c.args));
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " given " + c.damage);
        const std::set<QString> before = idsIn(c.table, listed[c.query]);
        ASSERT_GE(before.size(), 2u) << "the page lists the table's documents";
        const QString damaged = *before.begin();
        QTemporaryDir dir;
        for (const QString &file : QDir(demo.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(demo.filePath(file), dir.filePath(file)));
        runSql(dir.filePath(u"local-backend.db"_s),
               u"UPDATE documents SET body = %1 WHERE id = '%2'"_s.arg(QString::fromLatin1(c.damage), damaged).toUtf8().constData());

        UnreadableLines::lines.clear();
        UnreadableLines::previous = qInstallMessageHandler(&UnreadableLines::handle);
        LocalBackend::Options damagedOptions = options;
        damagedOptions.dataFolder = dir.path();
        LocalBackend backend(damagedOptions);
        std::atomic<int> told = 0;
        QObject::connect(&backend, &LocalBackend::unreadableRecordsFound, [&](int) { ++told; });
        ASSERT_TRUE(backend.start());
        LoopbackMember member(backend.deploymentUrl(), backend.tokens(), kUser);
        ASSERT_TRUE(member.signIn());
        std::set<QString> rest = before;
        rest.erase(damaged);
        // (A page takes the next row into the damaged one's place.)
        for (int read = 0; read < 2; ++read) {
            const std::set<QString> after = idsIn(c.table, textOf(member.query(c.query, c.args)));
            EXPECT_FALSE(after.contains(damaged)) << read;
            EXPECT_TRUE(std::includes(after.begin(), after.end(), rest.begin(), rest.end())) << read;
        }
        qInstallMessageHandler(UnreadableLines::previous);
        EXPECT_EQ(told.load(), 1);
        const std::lock_guard lock(UnreadableLines::mutex);
        EXPECT_EQ(UnreadableLines::lines.size(), 1) << UnreadableLines::lines.join(u'\n').toStdString();
        EXPECT_TRUE(UnreadableLines::lines.size() == 1
                    && UnreadableLines::lines.first().contains(QString::fromLatin1(c.table) + u' ' + damaged))
            << UnreadableLines::lines.join(u'\n').toStdString();
    }
}

// A file import whose backend is killed between two of its batches lands whole or not at all:
// at the next start what its first batches made is gone, and its one history line says so.
TEST(Storage, AnImportKilledBetweenBatchesLeavesNoRowsAndSaysItWasInterrupted)
{
    QTemporaryDir dir;
    constexpr int total = 10'000, batch = 2'000;
    const auto page = [](LoopbackMember &member) {
        const auto reply = member.query("transactions:getTransactions",
                                        {{u"paginationOpts"_s, QJsonObject{{u"numItems"_s, 8192}, {u"cursor"_s, QJsonValue()}}}});
        EXPECT_TRUE(reply && *reply && (**reply).toObject().value(u"isDone"_s).toBool()) << "one page holds the household";
        return reply && *reply ? (**reply).toObject().value(u"page"_s).toArray() : QJsonArray();
    };
    qsizetype before = 0;
    QString importId;
    int answered = 0;
    {
        BackendProcess backend(dir.path(), {u"--fault-kill-after"_s, u"imports:importTransactions:2"_s});
        ASSERT_TRUE(backend.url.isValid()) << backend.process.readAllStandardError().toStdString();
        LoopbackMember member(backend.url, TokenAuthority(dir.path()), kUser);
        ASSERT_TRUE(member.signIn());
        ASSERT_TRUE(member.mutate("myFunctions:ensureUserHasOrganization").value());
        before = page(member).size();
        const auto session = member.mutate("imports:createImportSession", {{u"importType"_s, u"transactions"_s},
                                                                            {u"fileName"_s, u"card.csv"_s},
                                                                            {u"totalRows"_s, total}});
        ASSERT_TRUE(session && *session);
        importId = (**session).toString();
        const QDate today = QDate::currentDate();
        for (int first = 0; first < total; first += batch) {
            QJsonArray rows;
            for (int n = first; n < first + batch; ++n)
                rows.append(QJsonObject{{u"date"_s, today.addDays(-(n % 5)).toString(Qt::ISODate)},
                                        {u"account"_s, u"Everyday Checking"_s}, {u"type"_s, u"Expense"_s},
                                        {u"amount"_s, -(1.0 + n % 97)}, {u"description"_s, u"Killed import %1"_s.arg(n)},
                                        {u"line"_s, n + 2}});
            std::optional<LoopbackMember::Result> reply;
            member.send("imports:importTransactions",
                        {{u"importId"_s, importId}, {u"transactions"_s, rows}, {u"more"_s, first + batch < total}},
                        [&](LoopbackMember::Result r) { reply = std::move(r); });
            ASSERT_TRUE(LoopbackMember::wait([&] { return reply || backend.process.state() == QProcess::NotRunning; }));
            if (!reply || !*reply)
                break;
            EXPECT_EQ((**reply).toObject().value(u"successCount"_s).toInt(), batch);
            ++answered;
        }
        ASSERT_TRUE(LoopbackMember::wait([&] { return backend.process.state() == QProcess::NotRunning; }));
        EXPECT_EQ(backend.process.exitStatus(), QProcess::CrashExit);
    }
    ASSERT_EQ(answered, 1) << "killed right after the second batch's commit";

    BackendProcess again(dir.path(), {});
    ASSERT_TRUE(again.url.isValid()) << again.process.readAllStandardError().toStdString();
    LoopbackMember member(again.url, TokenAuthority(dir.path()), kUser);
    ASSERT_TRUE(member.signIn());
    const QJsonArray rows = page(member);
    EXPECT_EQ(rows.size(), before);
    for (const auto &row : rows)
        ASSERT_FALSE(row.toObject().value(u"description"_s).toString().startsWith(u"Killed import"_s));
    const auto history = member.query("imports:getImportHistory", {});
    ASSERT_TRUE(history && *history);
    QJsonArray lines; // the household's own sample imports stand beside it
    for (const auto &line : (**history).toArray())
        if (line.toObject().value(u"_id"_s).toString() == importId)
            lines.append(line);
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines.first().toObject();
    EXPECT_EQ(line.value(u"status"_s).toString(), u"failed"_s);
    EXPECT_EQ(line.value(u"failureReason"_s).toString(), u"interrupted"_s);
    EXPECT_EQ(line.value(u"successfulRows"_s).toDouble(), 0.0);
    // The client resends its unanswered batch after reconnecting; it lands in no import.
    const auto resent = member.mutate("imports:importTransactions",
                                      {{u"importId"_s, importId}, {u"transactions"_s, QJsonArray{}}, {u"more"_s, true}});
    ASSERT_TRUE(resent);
    EXPECT_FALSE(*resent);
}

// Protocol timestamps go on past the latest stored commit after a restart, even one far past
// the wall clock (as after the clock was set back): the first Transition as well as commits.
TEST(Storage, TimestampsGrowAcrossRestartsPastTheStoredOne)
{
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    options.seedDemo = false;
    QString userId;
    const auto tsOf = [](const std::optional<QJsonObject> &frame, const QString &field) {
        QJsonValue value = frame.value_or(QJsonObject()).value(field);
        if (value.isObject())
            value = value.toObject().value(u"ts"_s);
        return realtime::sync::decodeTimestamp(value.toString().toStdString()).value_or(0);
    };
    // The timestamps a client sees: the Transition after it authenticates, then a mutation's.
    int clients = 0;
    const auto timestamps = [&](LocalBackend &backend) -> std::vector<quint64> {
        wire::WireClient client(backend.deploymentUrl());
        EXPECT_TRUE(client.open());
        client.sendConnect(u"restarts-%1"_s.arg(++clients)); // each run a new client
        client.sendAuthenticate(backend.tokens().issue(userId, u"convex"_s, 3600), 0);
        const quint64 authenticated = tsOf(client.next(), u"endVersion"_s);
        client.sendCall("Mutation", 1, u"users:setThemePreference"_s, {{u"themePreference"_s, u"dark"_s}});
        const quint64 mutation = tsOf(client.next(), u"ts"_s);
        EXPECT_EQ(client.nextType(), u"Transition"_s);
        for (const auto &problem : client.checker.problems)
            ADD_FAILURE() << "protocol: " << problem;
        return {authenticated, mutation};
    };
    constexpr quint64 farAhead = 8'000'000'000'000'000'000ull; // in the 23rd century
    quint64 latest = 0;
    for (int run = 0; run < 3; ++run) {
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start()) << run;
        if (run == 0)
            backend.server().write([&] { userId = backend.store().insert(u"users"_s, {{u"email"_s, u"ts@example.com"_s}}); });
        for (const quint64 ts : timestamps(backend)) {
            EXPECT_GT(ts, latest) << run;
            EXPECT_TRUE(run == 0 || ts > farAhead) << run;
            latest = ts;
        }
        backend.stop();
        if (run == 0)
            runSql(dir.filePath(u"local-backend.db"_s), "UPDATE meta SET value = 8000000000000000000 WHERE key = 'timestamp'");
    }
}

// A mutation that fails after it wrote, or whose commit meets a full disk, answers with its
// error and leaves nothing; reads go on meanwhile, and the next mutation is kept.
TEST(Storage, AFailedMutationLeavesNothingAndTheNextOneIsKept)
{
    FullDiskVfs::install();
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    options.sqliteVfs = QString::fromLatin1(FullDiskVfs::name);
    const auto start = [&] {
        auto backend = std::make_unique<LocalBackend>(options);
        backend->functions().add(u"test:markThenFail"_s, writeMutation({}, [](CallContext &ctx, const QJsonObject &) -> FunctionResult {
            ctx.db.insert(u"marks"_s, {{u"householdId"_s, ctx.householdId}});
            return Unexpected(FunctionFailure::refusal(u"LATE"_s, u"It failed after writing."_s));
        }));
        // Reads its own write back first, so that the undone write is what was read last.
        backend->functions().add(u"test:noteReadThenFail"_s, writeMutation({{u"transactionId"_s, ArgKind::String}, {u"note"_s, ArgKind::String}},
                                                                       [](CallContext &ctx, const QJsonObject &args) -> FunctionResult {
            const QString id = args.value(u"transactionId"_s).toString();
            ctx.db.patch(u"transactions"_s, id, {{u"note"_s, args.value(u"note"_s)}});
            if (ctx.db.get(u"transactions"_s, id)->value(u"note"_s) != args.value(u"note"_s))
                return Unexpected(FunctionFailure::refusal(u"UNREAD"_s, u"The write did not read back."_s));
            return Unexpected(FunctionFailure::refusal(u"LATE"_s, u"It failed after reading its write."_s));
        }));
        return backend;
    };
    auto backend = start();
    ASSERT_TRUE(backend->start());
    LoopbackMember member(backend->deploymentUrl(), backend->tokens(), kUser);
    ASSERT_TRUE(member.signIn());
    ASSERT_TRUE(member.mutate("myFunctions:ensureUserHasOrganization").value());
    const QString txn = notesOf(member).begin()->first;
    const auto note = [&](const QString &text) {
        return QJsonObject{{u"transactionId"_s, txn}, {u"note"_s, text}};
    };

    struct Case {
        const char *name;
        bool diskFull;
        std::string function;
        QJsonObject args;
        const char *error;
    };
    const std::vector<Case> cases = {
        {"an error after a write", false, "test:markThenFail", {}, "It failed after writing."},
        {"an error after a write read back", false, "test:noteReadThenFail", note(u"undone"_s),
         "It failed after reading its write."},
        {"a full disk", true, "transactions:updateTransaction", note(u"lost"_s),
         "The local data could not be saved: the disk is full."},
    };
    for (const auto &c : cases) {
        const QString before = notesOf(member).at(txn);
        FullDiskVfs::setFull(c.diskFull);
        const auto failed = member.mutate(c.function, c.args);
        ASSERT_TRUE(failed) << c.name;
        ASSERT_FALSE(*failed) << c.name;
        EXPECT_NE(failed->error().message.find(c.error), std::string::npos) << c.name << ": " << failed->error().message;
        // Still serving reads, with nothing of the failed write.
        EXPECT_EQ(notesOf(member).at(txn), before) << c.name;
        EXPECT_TRUE(backend->store().documents(u"marks"_s).isEmpty()) << c.name;
        FullDiskVfs::setFull(false);
        const auto kept = member.mutate("transactions:updateTransaction", note(QString::fromLatin1(c.name)));
        ASSERT_TRUE(kept && *kept) << c.name;
        EXPECT_EQ(notesOf(member).at(txn), QString::fromLatin1(c.name));
    }

    member.client.reset();
    backend.reset();
    backend = start();
    ASSERT_TRUE(backend->start());
    EXPECT_EQ(backend->store().get(u"transactions"_s, txn)->value(u"note"_s).toString(), QString::fromLatin1(cases.back().name));
    EXPECT_TRUE(backend->store().documents(u"marks"_s).isEmpty());
}

// A mutation whose commit was kept but whose answer never went out (the backend died between
// the two) is sent again by its client after the restart, as the protocol has it: it gets the
// first answer and nothing is written twice.
TEST(Storage, AMutationSentAgainAfterARestartGetsItsFirstAnswer)
{
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    const QJsonObject tag{{u"name"_s, u"Holiday"_s}};
    // The client's session: the same id and token on both sides of the restart.
    const auto connect = [&](LocalBackend &backend, wire::WireClient &client) {
        EXPECT_TRUE(client.open());
        client.sendConnect(u"resending-session"_s);
        client.sendAuthenticate(backend.tokens().issue(kUser, u"convex"_s, 3600), 0);
        EXPECT_EQ(client.nextType(), u"Transition"_s);
    };
    {
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start());
        wire::WireClient client(backend.deploymentUrl());
        connect(backend, client);
        client.sendCall("Mutation", 1, u"myFunctions:ensureUserHasOrganization"_s);
        ASSERT_TRUE(client.next().value_or(QJsonObject()).value(u"success"_s).toBool());
        EXPECT_EQ(client.nextType(), u"Transition"_s);
        backend.server().cutBeforeNextMutationResponse();
        client.sendCall("Mutation", 2, u"tags:createTag"_s, tag);
        ASSERT_TRUE(client.waitClosed());
        EXPECT_EQ(client.pending(), 0u) << "the answer went out";
    }
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    const auto tags = backend.store().find(u"tags"_s, [](const QJsonObject &t) { return t.value(u"name"_s) == u"Holiday"_s; });
    ASSERT_EQ(tags.size(), 1) << "the commit was not kept";
    wire::WireClient client(backend.deploymentUrl());
    connect(backend, client);
    client.checker.resent.insert(2);
    client.sendCall("Mutation", 2, u"tags:createTag"_s, tag);
    const QJsonObject answer = client.next().value_or(QJsonObject());
    EXPECT_TRUE(answer.value(u"success"_s).toBool()) << answer.value(u"result"_s).toString().toStdString();
    EXPECT_EQ(answer.value(u"result"_s).toObject().value(u"_id"_s), tags.first().value(u"_id"_s));
    EXPECT_EQ(client.nextType(), u"Transition"_s);
    EXPECT_EQ(backend.store().find(u"tags"_s, [](const QJsonObject &t) { return t.value(u"name"_s) == u"Holiday"_s; }).size(), 1);
    EXPECT_EQ(backend.server().mutationsApplied(), 0);
    for (const auto &problem : client.checker.problems)
        ADD_FAILURE() << "protocol: " << problem;
}

// A file the backend cannot take stops the start with an error that names it, and stays as it
// was; no database is made in its place.
TEST(Storage, RefusesFilesThatAreNotItsOwnAndLeavesThemAlone)
{
    struct Case {
        const char *name;
        const char *file;
        std::function<void(const QString &path)> make;
        const char *error;
    };
    const auto json = [](const char *text) { return [text](const QString &path) { writeFile(path, text); }; };
    const std::vector<Case> cases = {
        {"a damaged database", "local-backend.db", [](const QString &path) { writeFile(path, QByteArray(8192, 'x')); },
         "is damaged or is not a Fenlark database"},
        {"a database of a newer version", "local-backend.db",
         [](const QString &path) {
             LocalBackend::Options options;
             options.dataFolder = QFileInfo(path).path();
             ASSERT_TRUE(LocalBackend(options).start());
             runSql(path, "PRAGMA user_version = 99");
         },
         "was written by a newer version of Fenlark (data version 99"},
        {"another program's database", "local-backend.db",
         [](const QString &path) { runSql(path, "CREATE TABLE notes (text TEXT)"); }, "is not a Fenlark database"},
        {"a data file without tables", "local-backend.json", json("{}"), "is not a Fenlark data file (has no tables)"},
        {"a data file whose tables are a list", "local-backend.json", json(R"({"tables":[]})"), "is not a Fenlark data file"},
        {"a data file whose id counter is out of range", "local-backend.json", json(R"({"tables":{},"nextId":1e300})"),
         "nextId is not a whole number"},
        {"a data file that is not JSON", "local-backend.json", json("{\"tables\":"), "is not a Fenlark data file"},
        {"a signing key that is a folder", "auth-signing-key", [](const QString &path) { QDir().mkpath(path); },
         "signing key"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        c.make(path);
        const QByteArray before = bytesOf(path);
        const bool hadDatabase = QFileInfo::exists(dir.filePath(u"local-backend.db"_s));
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        LocalBackend backend(options);
        QString error;
        EXPECT_FALSE(backend.start(0, &error)) << c.name;
        EXPECT_TRUE(error.contains(path)) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << c.name << ": " << error.toStdString();
        EXPECT_EQ(bytesOf(path), before) << c.name;
        EXPECT_EQ(QFileInfo::exists(dir.filePath(u"local-backend.db"_s)), hadDatabase) << c.name;
    }
}

// Damage anywhere in the database is found when it opens, not at the first write to it; a file
// found empty is not taken for a new one (and filled with a new household); a refused file
// leaves its folder exactly as it was.
TEST(Storage, FindsDamageAtOpenAndLeavesTheFolderOfARefusedFileAsItWas)
{
    constexpr qint64 page = 4096;
    const auto resize = [](qint64 size) {
        return [size](const QString &path) { ASSERT_TRUE(QFile::resize(path, size >= 0 ? size : QFileInfo(path).size() / 2)); };
    };
    struct Case {
        const char *name;
        std::function<void(const QString &path)> damage;
        const char *error;
    };
    const std::vector<Case> cases = {
        {"random pages 5 to 7",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_GT(file.size(), 8 * page);
             QByteArray noise(3 * page, '\0');
             quint32 x = 2463534242u; // xorshift: the same noise every run
             for (char &c : noise) {
                 x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                 c = char(x);
             }
             file.seek(4 * page);
             file.write(noise);
         },
         "is damaged"},
        {"an empty file", resize(0), "is empty"},
        {"a file cut short", resize(-1), "is damaged"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
        ASSERT_TRUE(LocalBackend(options).start()) << c.name;
        const QString path = dir.filePath(u"local-backend.db"_s);
        c.damage(path);
        const auto folder = [&] {
            std::map<QString, QByteArray> files;
            for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                files[name] = bytesOf(dir.filePath(name));
            return files;
        };
        const auto before = folder();
        LocalBackend backend(options);
        QString error;
        EXPECT_FALSE(backend.start(0, &error)) << c.name;
        EXPECT_TRUE(error.contains(path)) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(before == folder()) << c.name;
    }
}

// Damage the open's quick check does not look for (an index that no longer matches its table)
// is found by the whole check, which runs in the background once the backend has started and
// tells only when it finds something; a whole file gets no word.
TEST(Storage, TheBackgroundCheckOfTheFileFindsAnIndexThatNoLongerMatchesItsTable)
{
    struct Case {
        const char *name;
        const char *damage; // SQL run on the closed file
    };
    const Case cases[] = {
        {"a whole file", nullptr},
        {"an index whose columns were changed under it",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX documents_by_household ON documents "
         "(household, tbl, id)' WHERE name = 'documents_by_household'"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"local-backend.db"_s);
        {
            auto store = LocalDocumentStore::open(path);
            ASSERT_TRUE(store) << c.name;
            ASSERT_TRUE((*store)->initialize(
                [&] {
                    for (int i = 0; i < 50; ++i)
                        (*store)->insert(u"tags"_s, {{u"householdId"_s, u"household%1"_s.arg(i % 3)}, {u"name"_s, u"Tag %1"_s.arg(i)}});
                    return true;
                },
                nullptr));
        }
        if (c.damage)
            runSql(path, c.damage);
        {
            auto store = LocalDocumentStore::open(path);
            ASSERT_TRUE(store) << c.name << ": " << store.error().toStdString();
            const auto answers = backgroundCheckAnswers(**store);
            ASSERT_EQ(answers.size(), 1u) << c.name;
            EXPECT_EQ(answers[0].has_value(), c.damage != nullptr) << c.name;
            if (answers[0]) {
                EXPECT_TRUE(answers[0]->contains(u"documents_by_household"_s)) << c.name << ": " << answers[0]->toStdString();
            }
        }
        if (!c.damage)
            continue;
        // The backend starts on the file, and says what its check found.
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
        LocalBackend backend(options);
        std::atomic<int> told = 0;
        QObject::connect(&backend, &LocalBackend::dataFileDamageFound, &backend, [&] { ++told; }, Qt::DirectConnection);
        ASSERT_TRUE(backend.start()) << c.name;
        EXPECT_TRUE(LoopbackMember::wait([&] { return told.load() > 0; })) << c.name;
    }
}

// A file that start-up can afford to read whole is refused at open when a page of it is damaged;
// a larger one opens on a check of its bookkeeping, and the whole check after start finds the
// damage and tells it.
TEST(Storage, DamageInAFileTooLargeToReadAtOpenIsFoundByTheCheckAfterStart)
{
    struct Case {
        const char *name;
        qint64 wholeCheckPages;
        bool opens;
    };
    const Case cases[] = {{"read whole at open", LocalDocumentStore::kWholeCheckPages, false}, {"too large to read whole", 0, true}};
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"local-backend.db"_s);
        {
            auto store = LocalDocumentStore::open(path);
            ASSERT_TRUE(store) << c.name;
            ASSERT_TRUE((*store)->initialize(
                [&] {
                    for (int i = 0; i < 400; ++i)
                        (*store)->insert(u"tags"_s, {{u"householdId"_s, u"household"_s}, {u"name"_s, u"Tag number %1 of the household"_s.arg(i)}});
                    return true;
                },
                nullptr));
        }
        // A leaf of the documents, well away from the bookkeeping, filled with noise.
        qint64 leaf = 0;
        {
            sqlite3 *db = nullptr;
            ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
            sqlite3_stmt *find = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT max(pageno) FROM dbstat WHERE name = 'documents' AND pagetype = 'leaf'", -1, &find, nullptr),
                      SQLITE_OK);
            ASSERT_EQ(sqlite3_step(find), SQLITE_ROW);
            leaf = sqlite3_column_int64(find, 0);
            sqlite3_finalize(find);
            sqlite3_close(db);
        }
        ASSERT_GT(leaf, 1) << c.name;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek((leaf - 1) * 4096));
            file.write(QByteArray(4096, '\x5a'));
        }
        LocalDocumentStore::OpenOptions options;
        options.wholeCheckPages = c.wholeCheckPages;
        auto store = LocalDocumentStore::open(path, options);
        ASSERT_EQ(bool(store), c.opens) << c.name;
        if (!store) {
            EXPECT_TRUE(store.error().contains(u"is damaged"_s)) << c.name << ": " << store.error().toStdString();
            continue;
        }
        const auto answers = backgroundCheckAnswers(**store);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_TRUE(answers[0].has_value()) << c.name;
    }
}

// The data file of an earlier version becomes the database once, every document and id as it
// was; the file stays beside it under another name, and later starts leave it alone.
TEST(Storage, ImportsAnEarlierDataFileOnceAndKeepsIt)
{
    LocalDocumentStore earlier;
    DemoHouseholdGenerator::Options demo;
    demo.today = QDate(2025, 3, 15);
    DemoHouseholdGenerator::generate(earlier, demo);
    earlier.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}, {u"passwordHash"_s, u"$argon2id$x"_s}});
    earlier.skipIds(5000);
    const QJsonObject root = earlier.toJson();
    const QByteArray file = QJsonDocument(root).toJson(QJsonDocument::Indented);

    QTemporaryDir dir;
    writeFile(dir.filePath(u"local-backend.json"_s), file);
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    for (int run = 0; run < 2; ++run) {
        LocalBackend backend(options);
        QString error;
        ASSERT_TRUE(backend.start(0, &error)) << error.toStdString();
        EXPECT_EQ(backend.store().toJson().value(u"tables"_s), root.value(u"tables"_s)) << "run " << run;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"local-backend.json"_s)));
        EXPECT_EQ(bytesOf(dir.filePath(u"local-backend.json.migrated"_s)), file);
        if (run == 1) { // ids go on from the file's counter
            EXPECT_EQ(backend.store().insert(u"users"_s, {}),
                      u"use_%1"_s.arg(qint64(root.value(u"nextId"_s).toDouble()), 6, 10, QLatin1Char('0')));
        }
    }
}

// A commit only appends to the write-ahead log, which reaches the disk before the commit
// returns; copying the log into the database waits until the one who committed asks, once the
// log is long, or until the next write. What was committed reads back all along.
TEST(Storage, ALongLogIsCopiedIntoTheDatabaseAfterTheCommitNotInIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db) << db.error().toStdString();
    LocalDocumentStore &store = **db;
    ASSERT_TRUE(store.initialize([] { return true; }, nullptr));
    const auto databaseBytes = [&] { return QFileInfo(path).size(); };
    const QString filler(2000, u'x'); // some 1,000 pages for 2,000 documents
    const auto insert = [&](int count) {
        return store.transact([&] {
            for (int i = 0; i < count; ++i)
                store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"date"_s, u"2025-03-01"_s}, {u"filler"_s, filler}});
            return true;
        }).ts.has_value();
    };
    const auto stored = [&] { return store.count(DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s)); };

    ASSERT_TRUE(insert(5));
    EXPECT_FALSE(store.checkpointIfDue()) << "a short log waits";
    const qint64 before = databaseBytes();
    ASSERT_TRUE(insert(3000));
    EXPECT_EQ(databaseBytes(), before) << "the commit copied its log";
    EXPECT_EQ(stored(), 3005);
    EXPECT_TRUE(store.checkpointIfDue());
    EXPECT_GT(databaseBytes(), before + 4'000'000);
    EXPECT_FALSE(store.checkpointIfDue()) << "nothing left to copy";
    EXPECT_EQ(stored(), 3005);

    // Nobody asks: the next write copies the log first.
    ASSERT_TRUE(insert(3000));
    const qint64 uncopied = databaseBytes();
    ASSERT_TRUE(insert(1));
    EXPECT_GT(databaseBytes(), uncopied + 4'000'000);
    EXPECT_EQ(stored(), 6006);
}

// A database of the first data version has no text index, one of version 14 an index of the
// text and the tags together under the documents' row ids: opening either builds the text index
// and the tags' from the transactions, and writes from then on keep them, a page of a search
// newest first as well as a whole read.
TEST(Storage, AnEarlierVersionDatabaseGetsItsTextAndTagIndexes)
{
    const char *downgrades[] = {
        "DROP TABLE document_text; DROP TABLE document_tags; DROP INDEX documents_by_parent; ALTER TABLE documents DROP COLUMN ref; "
        "PRAGMA user_version = 1",
        "DROP TABLE document_text; DROP TABLE document_tags; "
        "CREATE VIRTUAL TABLE document_text USING fts5(text, tags, tokenize = 'trigram'); "
        "INSERT INTO document_text (rowid, text, tags) SELECT rowid, coalesce(json_extract(body, '$.description'), json_extract(body, '$.note')), "
        "coalesce(' ' || json_extract(body, '$.tagIds[0]') || ' ', '') FROM documents WHERE tbl = 'transactions'; PRAGMA user_version = 14",
    };
    const auto text = [](const char *t) { return TextMatch{QString::fromUtf8(t), {}, {}, {}, {}}; };
    const TextMatch trip{{}, {}, {}, {u"trip"_s}, {}};
    for (const char *downgrade : downgrades) {
        SCOPED_TRACE(downgrade);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"local-backend.db"_s);
        // What a whole read finds, in id order, and what pages of one row each find, newest first.
        const auto search = [](LocalDocumentStore &db, const TextMatch &match) {
            const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s).matching(match);
            QStringList ids, paged;
            for (const auto &t : db.select(all))
                ids.append(t.value(u"_id"_s).toString());
            std::optional<PagePosition> after;
            for (int i = 0; i < 10; ++i) {
                const auto page = db.page(DocumentQuery(all).continueAfter(after), 1);
                for (const auto &t : page.rows)
                    paged.append(t.value(u"_id"_s).toString());
                if (!page.hasMore || page.rows.isEmpty())
                    break;
                after = PagePosition{page.rows.last().value(u"date"_s).toString(), page.rows.last().value(u"_id"_s).toString()};
            }
            QStringList sorted = paged;
            sorted.sort();
            EXPECT_EQ(sorted, ids) << "a page finds what a whole read finds";
            return paged;
        };
        QString picnic, other;
        {
            auto db = LocalDocumentStore::open(path);
            ASSERT_TRUE(db) << db.error().toStdString();
            ASSERT_TRUE((*db)->initialize([&] {
                picnic = (*db)->insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"date"_s, u"2025-03-01"_s}, {u"note"_s, u"Picnic"_s},
                                                           {u"tagIds"_s, QJsonArray{u"trip"_s}}});
                other = (*db)->insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"date"_s, u"2025-03-02"_s}, {u"description"_s, u"Rent"_s}});
                return true;
            }, nullptr));
        }
        runSql(path, downgrade);

        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        LocalDocumentStore &store = **db;
        EXPECT_EQ(search(store, text("picnic")), QStringList{picnic});
        EXPECT_EQ(search(store, trip), QStringList{picnic});
        ASSERT_TRUE(store.transact([&] {
            return store.patch(u"transactions"_s, other, {{u"note"_s, u"picnic blanket"_s}, {u"tagIds"_s, QJsonArray{u"trip"_s}}});
        }).ts);
        EXPECT_EQ(search(store, text("picnic")), (QStringList{other, picnic}));
        EXPECT_EQ(search(store, text("rent")), QStringList{other});
        EXPECT_EQ(search(store, trip), (QStringList{other, picnic}));
        // A row moved to another day is found on it.
        ASSERT_TRUE(store.transact([&] { return store.patch(u"transactions"_s, picnic, {{u"date"_s, u"2025-03-09"_s}}); }).ts);
        EXPECT_EQ(search(store, text("picnic")), (QStringList{picnic, other}));
        EXPECT_EQ(search(store, trip), (QStringList{picnic, other}));
        // The newest row goes, and the next one takes its place in the table: none of its text or tags stays.
        QString bakery;
        ASSERT_TRUE(store.transact([&] {
            store.remove(u"transactions"_s, other);
            bakery = store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"date"_s, u"2025-03-03"_s}, {u"description"_s, u"Bakery"_s}});
            return true;
        }).ts);
        EXPECT_EQ(search(store, text("blanket")), QStringList());
        EXPECT_EQ(search(store, text("bakery")), QStringList{bakery});
        EXPECT_EQ(search(store, trip), QStringList{picnic});
        ASSERT_TRUE(store.transact([&] { return store.patch(u"transactions"_s, picnic, {{u"tagIds"_s, QJsonValue::Null}}); }).ts);
        EXPECT_EQ(search(store, trip), QStringList());
    }
}


// A database of data version 2 has no parent references, one of version 3 none on accounts and
// pending bank accounts, one of version 5 no counts of children, one of version 12 none on
// savings contributions and no sums of children: opening it adds them, filled from the documents, so that a question is
// found through its transaction, a series' rows through the series, a bank link's accounts
// through the link and a goal's contributions through the goal, and writes from then on keep
// them.
TEST(Storage, AnEarlierVersionDatabaseGetsItsParentReferences)
{
    const char *downgrades[] = {
        "DROP INDEX documents_by_parent; ALTER TABLE documents DROP COLUMN ref; PRAGMA user_version = 2",
        "UPDATE documents SET ref = NULL WHERE tbl IN ('accounts', 'plaidPendingAccounts'); PRAGMA user_version = 3",
        "DROP TABLE document_refs; DROP INDEX documents_by_parent; CREATE INDEX documents_by_parent ON documents (tbl, household, ref, id); "
        "PRAGMA user_version = 5",
        "UPDATE documents SET ref = NULL WHERE tbl = 'savingsContributions'; DELETE FROM document_refs WHERE tbl = 'savingsContributions'; "
        "ALTER TABLE document_refs DROP COLUMN cents; PRAGMA user_version = 12",
    };
    for (const char *downgrade : downgrades) {
        SCOPED_TRACE(downgrade);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"local-backend.db"_s);
        const auto children = [](LocalDocumentStore &db, const QString &table, const QString &parent) {
            QStringList ids;
            for (const auto &d : db.select(DocumentQuery::from(table).inHousehold(u"h"_s).where(DocumentKey::Parent, parent)))
                ids.append(d.value(u"_id"_s).toString());
            return ids;
        };
        QString first, second, loose, question, account, pending, contribution;
        {
            auto db = LocalDocumentStore::open(path);
            ASSERT_TRUE(db) << db.error().toStdString();
            ASSERT_TRUE((*db)->initialize([&] {
                const auto row = [&](const QJsonObject &extra) {
                    QJsonObject doc{{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"date"_s, u"2025-03-01"_s}};
                    for (auto it = extra.begin(); it != extra.end(); ++it)
                        doc.insert(it.key(), it.value());
                    return (*db)->insert(u"transactions"_s, doc);
                };
                first = row({{u"recurringSeriesId"_s, u"series"_s}});
                second = row({{u"recurringSeriesId"_s, u"series"_s}, {u"accountId"_s, u"b"_s}});
                loose = row({});
                question = (*db)->insert(u"transactionQuestions"_s, {{u"householdId"_s, u"h"_s}, {u"transactionId"_s, first}});
                account = (*db)->insert(u"accounts"_s, {{u"householdId"_s, u"h"_s}, {u"externalConnectionId"_s, u"item"_s}});
                pending = (*db)->insert(u"plaidPendingAccounts"_s, {{u"householdId"_s, u"h"_s}, {u"itemId"_s, u"item"_s}});
                contribution = (*db)->insert(u"savingsContributions"_s, {{u"householdId"_s, u"h"_s}, {u"goalId"_s, u"goal"_s},
                                                                         {u"amount"_s, 25}, {u"date"_s, u"2025-03-02"_s}});
                return true;
            }, nullptr));
        }
        runSql(path, downgrade);

        for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
            auto db = LocalDocumentStore::open(path);
            ASSERT_TRUE(db) << db.error().toStdString();
            LocalDocumentStore &store = **db;
            EXPECT_EQ(children(store, u"transactions"_s, u"series"_s), (QStringList{first, second})) << "run " << run;
            EXPECT_EQ(children(store, u"transactionQuestions"_s, first), QStringList{question}) << "run " << run;
            EXPECT_EQ(children(store, u"transactionQuestions"_s, second), QStringList()) << "run " << run;
            EXPECT_EQ(children(store, u"accounts"_s, u"item"_s), QStringList{account}) << "run " << run;
            EXPECT_EQ(children(store, u"plaidPendingAccounts"_s, u"item"_s), QStringList{pending}) << "run " << run;
            EXPECT_EQ(children(store, u"savingsContributions"_s, u"goal"_s), QStringList{contribution}) << "run " << run;
            const auto goal = ChildCounts::read(store, DocumentQuery::from(u"savingsContributions"_s).inHousehold(u"h"_s), {u"goal"_s});
            EXPECT_EQ(goal.value(u"goal"_s).count, 1) << "run " << run;
            EXPECT_EQ(goal.value(u"goal"_s).cents, 2500) << "run " << run;
            EXPECT_EQ(ChildCounts::read(store, DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s), {u"series"_s}).value(u"series"_s).count, 2)
                << "run " << run;
        }
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db);
        LocalDocumentStore &store = **db;
        ASSERT_TRUE(store.transact([&] {
            return store.patch(u"transactions"_s, loose, {{u"recurringSeriesId"_s, u"series"_s}})
                && store.patch(u"transactions"_s, first, {{u"recurringSeriesId"_s, QJsonValue::Null}, {u"accountId"_s, u"c"_s}});
        }).ts);
        EXPECT_EQ(children(store, u"transactions"_s, u"series"_s), (QStringList{second, loose}));
        EXPECT_EQ(ChildCounts::read(store, DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s), {u"series"_s}).value(u"series"_s).count, 2);
        EXPECT_EQ(children(store, u"transactionQuestions"_s, first), QStringList{question}) << "the transaction moved; its question did not";
    }
}

// A read of some accounts finds their rows in its days and no other's, in id order, with the
// accounts a reader may not see left out still.
TEST(Storage, AReadOfSomeAccountsFindsTheirRowsAlone)
{
    LocalDocumentStore store;
    QStringList ids;
    ASSERT_TRUE(store.transact([&] {
        for (const auto &[day, account] : std::vector<std::pair<const char *, const char *>>{
                 {"2025-01-31", "a"}, {"2025-02-01", "b"}, {"2025-02-02", "a"}, {"2025-02-03", "c"}, {"2025-02-04", "d"}, {"2025-03-01", "a"}})
            ids.append(store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, QString::fromLatin1(account)},
                                                        {u"date"_s, QString::fromLatin1(day)}, {u"amount"_s, -1.0}}));
        return true;
    }).ts);
    const auto found = [&](const DocumentQuery &query) {
        QStringList out;
        for (const auto &row : store.select(query))
            out.append(row.value(u"_id"_s).toString());
        EXPECT_EQ(store.count(query), out.size());
        return out;
    };
    const auto february = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s).days(u"2025-02-01"_s, u"2025-02-28"_s);
    EXPECT_EQ(found(DocumentQuery(february).inAccounts({u"c"_s, u"a"_s})), (QStringList{ids[2], ids[3]}));
    EXPECT_EQ(found(DocumentQuery(february).inAccounts({u"c"_s, u"a"_s}).outsideAccounts({u"c"_s})), QStringList{ids[2]});
    EXPECT_EQ(found(DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s).inAccounts({u"a"_s})), (QStringList{ids[0], ids[2], ids[5]}));
    EXPECT_EQ(found(DocumentQuery::from(u"transactions"_s).inHousehold(u"other"_s).inAccounts({u"a"_s})), QStringList{});
}

// On the accounts table a read of some accounts finds those accounts, each once, and no
// other household's under the same ids.
TEST(Storage, AReadOfSomeAccountsOnTheAccountsTableFindsThoseAccounts)
{
    LocalDocumentStore store;
    QStringList ids;
    ASSERT_TRUE(store.transact([&] {
        for (const char *household : {"h", "h", "h", "other"})
            ids.append(store.insert(u"accounts"_s, {{u"householdId"_s, QString::fromLatin1(household)}, {u"name"_s, u"A"_s}}));
        return true;
    }).ts);
    const auto found = [&](std::vector<QString> wanted, const char *household = "h") {
        QStringList out;
        for (const auto &row : store.select(DocumentQuery::from(u"accounts"_s).inHousehold(QString::fromLatin1(household)).inAccounts(wanted)))
            out.append(row.value(u"_id"_s).toString());
        return out;
    };
    EXPECT_EQ(found({ids[2], ids[0], ids[2]}), (QStringList{ids[0], ids[2]}));
    EXPECT_EQ(found({ids[3], u"acc_none"_s}), QStringList{}) << "another household's";
    EXPECT_EQ(found({ids[3]}, "other"), QStringList{ids[3]});
    EXPECT_EQ(store.select(DocumentQuery::from(u"accounts"_s).inHousehold(u"h"_s).inAccounts({ids[0], ids[1]}).outsideAccounts({ids[1]})).size(), 1);
}

// A read of the rows whose stored text holds a field as written finds those alone: the same
// words escaped inside another field's text, and another value of the field, are not it.
TEST(Storage, AReadOfRowsHoldingAFieldFindsThoseAlone)
{
    LocalDocumentStore store;
    QStringList ids;
    ASSERT_TRUE(store.transact([&] {
        struct Row {
            const char *kind;
            QString description;
        };
        for (const Row &r : {Row{"fee", u"Custody"_s}, Row{"buy", uR"("kind":"fee")"_s}, Row{"fees", u"Plural"_s}, Row{"fee", u"Other"_s}})
            ids.append(store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"date"_s, u"2025-02-01"_s},
                                                        {u"kind"_s, QString::fromLatin1(r.kind)}, {u"description"_s, r.description}}));
        return true;
    }).ts);
    const auto query = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s).holding(uR"("kind":"fee")"_s);
    QStringList selected, bodies;
    for (const auto &row : store.select(query))
        selected.append(row.value(u"_id"_s).toString());
    store.eachBody(DocumentQuery(query).days(u"2025-02-01"_s, u"2025-02-28"_s), [&](QByteArrayView body) {
        bodies.append(QJsonDocument::fromJson(body.toByteArray()).object().value(u"_id"_s).toString());
        return true;
    });
    EXPECT_EQ(selected, (QStringList{ids[0], ids[3]}));
    EXPECT_EQ(bodies, selected);
}

// A parent's children are counted and added up on every write, per account, and found at the two
// ends of the parent index: a reader who may not see an account sees neither its rows nor their
// count nor their sum.
TEST(Storage, AParentsChildrenAreCountedAsTheyComeAndGo)
{
    LocalDocumentStore store;
    const auto row = [&](const char *day, const char *account, double amount) {
        return store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, QString::fromLatin1(account)},
                                                {u"date"_s, QString::fromLatin1(day)}, {u"amount"_s, amount}, {u"recurringSeriesId"_s, u"p"_s}});
    };
    QString oldest, newest, hidden;
    ASSERT_TRUE(store.transact([&] {
        oldest = row("2024-01-05", "a", -10);
        row("2024-06-05", "a", -11);
        newest = row("2025-01-05", "a", -12);
        hidden = row("2025-02-05", "b", -99);
        return true;
    }).ts);
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    const auto withoutB = DocumentQuery(all).outsideAccounts({u"b"_s});
    struct Expected {
        qint64 count;
        const char *first, *last;
        double lastAmount;
        qint64 cents;
    };
    const auto check = [&](const DocumentQuery &query, const Expected &e, const char *what) {
        const auto rows = ChildCounts::read(store, query, {u"p"_s, u"none"_s});
        EXPECT_FALSE(rows.contains(u"none"_s)) << what;
        const auto p = rows.value(u"p"_s);
        EXPECT_EQ(p.count, e.count) << what;
        EXPECT_EQ(p.firstDay, QString::fromLatin1(e.first)) << what;
        EXPECT_EQ(p.lastDay, QString::fromLatin1(e.last)) << what;
        EXPECT_EQ(p.lastAmount, e.lastAmount) << what;
        EXPECT_EQ(p.cents, e.cents) << what;
    };
    check(all, {4, "2024-01-05", "2025-02-05", -99, -13200}, "every account");
    check(withoutB, {3, "2024-01-05", "2025-01-05", -12, -3300}, "without b");
    ASSERT_TRUE(store.transact([&] {
        return store.patch(u"transactions"_s, hidden, {{u"accountId"_s, u"a"_s}}) && store.remove(u"transactions"_s, oldest)
            && store.patch(u"transactions"_s, newest, {{u"recurringSeriesId"_s, u"q"_s}, {u"amount"_s, -12.345}});
    }).ts);
    check(withoutB, {2, "2024-06-05", "2025-02-05", -99, -11000}, "after the moves");
    EXPECT_EQ(ChildCounts::read(store, all, {u"q"_s}).value(u"q"_s).count, 1);
    EXPECT_EQ(ChildCounts::read(store, all, {u"q"_s}).value(u"q"_s).cents, -1235) << "each amount in whole cents";
    ASSERT_TRUE(store.transact([&] { return store.patch(u"transactions"_s, hidden, {{u"amount"_s, -0.5}}); }).ts);
    check(withoutB, {2, "2024-06-05", "2025-02-05", -0.5, -1150}, "a new amount");
    // The newest and the oldest child go: the ends are those of the children that stay.
    const QString middle = DocumentKeys::of(u"transactions"_s, store.select(DocumentQuery(all).where(DocumentKey::Parent, u"p"_s)).first()).id;
    ASSERT_TRUE(store.transact([&] { return store.remove(u"transactions"_s, hidden); }).ts);
    check(all, {1, "2024-06-05", "2024-06-05", -11, -1100}, "without the newest");
    ASSERT_TRUE(store.transact([&] {
        row("2023-05-05", "a", -5);
        return true;
    }).ts);
    ASSERT_TRUE(store.transact([&] { return store.remove(u"transactions"_s, middle); }).ts);
    check(all, {1, "2023-05-05", "2023-05-05", -5, -500}, "without the one that was the newest");
}

// A database of data version 6 has a day index without accounts and amounts: opening it builds
// the index anew, and a window of days reads each row's account and amount from it.
TEST(Storage, AnEarlierVersionDatabaseGetsTheWiderDayIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString rent;
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            rent = (*db)->insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"date"_s, u"2025-03-01"_s},
                                                     {u"amount"_s, -1200.5}});
            (*db)->insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"date"_s, u"2025-04-01"_s}});
            return true;
        }, nullptr));
    }
    runSql(path, "DROP INDEX documents_by_day; CREATE INDEX documents_by_day ON documents (tbl, household, day, id); PRAGMA user_version = 6");

    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        std::optional<qint64> columns;
        (*db)->withConnection([&](SqliteConnection &c) { columns = c.integer("SELECT count(*) FROM pragma_index_info('documents_by_day')"); });
        EXPECT_EQ(columns, 6) << "run " << run;
        QStringList keys;
        sums::eachRowKey(**db, DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s).days(u"2025-03-01"_s, u"2025-03-31"_s),
                          [&](const sums::RowKey &k) {
                              keys.append(u"%1 %2 %3 %4"_s.arg(QString::fromUtf8(k.id), QString::fromUtf8(k.account), QString::fromUtf8(k.day))
                                              .arg(k.amount.value_or(0)));
                          });
        EXPECT_EQ(keys, QStringList{rent + u" a 2025-03-01 -1200.5"_s}) << "run " << run;
    }
}

namespace {

// An account's rows, whole cents and amounts that are not whole cents.
using SumsByAccount = std::map<QString, std::array<qint64, 3>>;

SumsByAccount keptSums(const LocalDocumentStore &store, const DocumentQuery &query)
{
    SumsByAccount out;
    for (const auto &sum : AccountSums::read(store, query))
        out[sum.account] = {sum.rows, sum.cents, sum.odd};
    return out;
}

// The same, added up from the transactions themselves.
SumsByAccount summedSums(const LocalDocumentStore &store, const DocumentQuery &query)
{
    SumsByAccount out;
    for (const auto &t : store.select(query)) {
        auto &sum = out[t.value(u"accountId"_s).toString()];
        ++sum[0];
        if (!t.contains(u"amount"_s))
            continue;
        const double amount = t.value(u"amount"_s).toDouble();
        if (AccountSums::isWholeCents(amount))
            sum[1] += std::llround(amount * 100);
        else
            ++sum[2];
    }
    return out;
}

// An account's rows, whole cents and odd amounts in each month (or day) that has a day.
using SumsByPeriod = std::map<std::pair<QString, QString>, std::array<qint64, 3>>;

SumsByPeriod keptMonths(const LocalDocumentStore &store, const DocumentQuery &query)
{
    SumsByPeriod out;
    for (const auto &sum : MonthSums::read(store, query, u"0000-01"_s, u"9999-12"_s))
        out[{sum.account, sum.period}] = {sum.rows, sum.cents, sum.odd};
    return out;
}

SumsByPeriod keptDays(const LocalDocumentStore &store, const DocumentQuery &query)
{
    SumsByPeriod out;
    for (const auto &sum : DaySums::read(store, query, u"0000-01-01"_s, u"9999-12-31"_s))
        out[{sum.account, sum.period}] = {sum.rows, sum.cents, sum.odd};
    return out;
}

// `length` characters of the day name the period: 7 a month, 10 a day.
SumsByPeriod summedPeriods(const LocalDocumentStore &store, const DocumentQuery &query, qsizetype length)
{
    SumsByPeriod out;
    for (const auto &t : store.select(query)) {
        const QString day = t.value(u"date"_s).toString();
        if (day.isEmpty())
            continue;
        auto &sum = out[{t.value(u"accountId"_s).toString(), day.left(length)}];
        ++sum[0];
        if (!t.contains(u"amount"_s))
            continue;
        const double amount = t.value(u"amount"_s).toDouble();
        if (AccountSums::isWholeCents(amount))
            sum[1] += std::llround(amount * 100);
        else
            ++sum[2];
    }
    return out;
}

SumsByPeriod summedMonths(const LocalDocumentStore &store, const DocumentQuery &query) { return summedPeriods(store, query, 7); }
SumsByPeriod summedDays(const LocalDocumentStore &store, const DocumentQuery &query) { return summedPeriods(store, query, 10); }

// Whole cents per account after a day or on none, each amount rounded to its cents; and the
// amounts per day and account through the day, from the documents themselves.
std::map<QString, double> summedCentsAfter(const LocalDocumentStore &store, const DocumentQuery &query, const QString &after)
{
    std::map<QString, double> out;
    for (const auto &t : store.select(query))
        if (const QString day = t.value(u"date"_s).toString(); day.isEmpty() || day > after)
            out[t.value(u"accountId"_s).toString()] += std::round(t.value(u"amount"_s).toDouble() * 100);
    return out;
}

std::map<std::pair<QString, QString>, double> summedDayTotals(const LocalDocumentStore &store, const DocumentQuery &query, const QString &through)
{
    std::map<std::pair<QString, QString>, double> out;
    for (const auto &t : store.select(query))
        if (const QString day = t.value(u"date"_s).toString(); !day.isEmpty() && day <= through)
            out[{day, t.value(u"accountId"_s).toString()}] += t.value(u"amount"_s).toDouble();
    return out;
}

} // namespace

// Each account's sums follow every write of its transactions (inserts, changes of the amount, the
// account or the day, splits, replacements, removals), a write undone leaves them as they were,
// and the accounts left out of a query are out of its sums. What came after a day follows too.
TEST(Storage, EachAccountsSumsFollowEveryWrite)
{
    LocalDocumentStore store;
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    const auto withoutB = DocumentQuery(all).outsideAccounts({u"b"_s});
    const auto row = [&](const char *household, const char *account, const char *day, std::optional<double> amount) {
        QJsonObject doc{{u"householdId"_s, QString::fromLatin1(household)}, {u"accountId"_s, QString::fromLatin1(account)}};
        if (*day)
            doc.insert(u"date"_s, QString::fromLatin1(day));
        if (amount)
            doc.insert(u"amount"_s, *amount);
        return store.insert(u"transactions"_s, doc);
    };
    QString rent, pay, odd, bare;
    const auto split = QJsonArray{QJsonObject{{u"categoryId"_s, u"c1"_s}, {u"amount"_s, -5.25}},
                                  QJsonObject{{u"categoryId"_s, u"c2"_s}, {u"amount"_s, -15.25}}};
    struct Step {
        const char *what;
        std::function<bool()> work;
    };
    const Step steps[] = {
        {"inserts", [&] {
             rent = row("h", "a", "2025-01-05", -10.25);
             pay = row("h", "a", "2025-02-01", 0.1 + 0.2);
             odd = row("h", "b", "2025-01-10", -3.333);
             bare = row("h", "a", "", std::nullopt);
             row("h", "", "2025-01-11", 7.0);
             return !rent.isEmpty();
         }},
        {"an amount changed", [&] { return store.patch(u"transactions"_s, rent, {{u"amount"_s, -20.5}}); }},
        {"moved to another account", [&] { return store.patch(u"transactions"_s, pay, {{u"accountId"_s, u"b"_s}}); }},
        {"a day changed", [&] { return store.patch(u"transactions"_s, rent, {{u"date"_s, u"2025-03-01"_s}}); }},
        {"a day given", [&] { return store.patch(u"transactions"_s, bare, {{u"date"_s, u"2025-01-02"_s}, {u"amount"_s, 4.0}}); }},
        {"split", [&] { return store.patch(u"transactions"_s, rent, {{u"isCategorySplit"_s, true}, {u"categoryLines"_s, split}}); }},
        {"an odd amount made whole", [&] { return store.patch(u"transactions"_s, odd, {{u"amount"_s, -3.33}}); }},
        {"replaced on another account and day",
         [&] {
             return store.replace(u"transactions"_s, rent, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"b"_s}, {u"date"_s, u"2024-12-31"_s},
                                                            {u"amount"_s, -1.01}});
         }},
        {"removed", [&] { return store.remove(u"transactions"_s, pay); }},
        {"undone", [&] {
             row("h", "a", "2025-04-01", 99.0);
             store.patch(u"transactions"_s, odd, {{u"accountId"_s, u"a"_s}});
             store.remove(u"transactions"_s, bare);
             return false;
         }},
        {"another household", [&] { return !row("h2", "a", "2025-01-01", 50.0).isEmpty(); }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        store.transact(step.work);
        EXPECT_EQ(keptSums(store, all), summedSums(store, all));
        EXPECT_EQ(keptSums(store, withoutB), summedSums(store, withoutB));
        EXPECT_FALSE(keptSums(store, withoutB).count(u"b"_s));
        EXPECT_EQ(keptMonths(store, all), summedMonths(store, all));
        EXPECT_EQ(keptMonths(store, withoutB), summedMonths(store, withoutB));
        EXPECT_EQ(keptDays(store, all), summedDays(store, all));
        EXPECT_EQ(keptDays(store, withoutB), summedDays(store, withoutB));
        for (const auto &query : {all, withoutB, DocumentQuery(all).where(DocumentKey::Account, u"a"_s)}) {
            std::map<QString, double> after;
            for (const auto &t : sums::centsAfterByAccount(store, query, u"2025-01-05"_s))
                after[t.key] += t.amount;
            EXPECT_EQ(after, summedCentsAfter(store, query, u"2025-01-05"_s));
            std::map<std::pair<QString, QString>, double> through;
            QString lastDay;
            for (const auto &t : sums::dayTotals(store, query, u"2025-02-01"_s)) {
                EXPECT_GE(t.key, lastDay);
                lastDay = t.key;
                through[{t.key, t.thenKey}] += t.amount;
            }
            const auto expected = summedDayTotals(store, query, u"2025-02-01"_s);
            ASSERT_EQ(through.size(), expected.size());
            for (const auto &[key, amount] : expected)
                EXPECT_NEAR(through[key], amount, 1e-9) << key.first.toStdString() << " " << key.second.toStdString();
        }
        for (const char *account : {"a", "b"}) {
            double after = 0;
            for (const auto &t : store.select(DocumentQuery(all).where(DocumentKey::Account, QString::fromLatin1(account))))
                if (const QString day = t.value(u"date"_s).toString(); day.isEmpty() || day > u"2025-01-05"_s)
                    after += t.value(u"amount"_s).toDouble();
            EXPECT_NEAR(sums::amountAfter(store, DocumentQuery(all).where(DocumentKey::Account, QString::fromLatin1(account)), u"2025-01-05"_s),
                        after, 1e-9)
                << account;
        }
    }
    EXPECT_EQ(keptSums(store, all)[u"a"_s], (std::array<qint64, 3>{1, 400, 0}));
    EXPECT_EQ(keptSums(store, all)[u"b"_s], (std::array<qint64, 3>{2, -434, 0}));
    // A data file loaded in its place sums the same.
    const SumsByAccount before = keptSums(store, all);
    QString error;
    const SumsByPeriod monthsBefore = keptMonths(store, all), daysBefore = keptDays(store, all);
    ASSERT_TRUE(store.loadJson(store.toJson(), &error)) << error.toStdString();
    EXPECT_EQ(keptSums(store, all), before);
    EXPECT_EQ(keptMonths(store, all), monthsBefore);
    EXPECT_EQ(keptDays(store, all), daysBefore);
}

// A transaction's writes reach the sums and the text index together, once it ends; a read in the
// transaction still finds them as written so far, and a transaction undone leaves nothing of them.
TEST(Storage, WhatATransactionWritesIsKeptAsItReadsItAndUndoneWithIt)
{
    LocalDocumentStore store;
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    const auto found = [&](const char *text) {
        QStringList ids;
        for (const auto &t : store.select(DocumentQuery(all).matching(TextMatch{QString::fromUtf8(text), {}, {}, {}, {}})))
            ids.append(t.value(u"_id"_s).toString());
        ids.sort();
        return ids;
    };
    // The sums by period first: a read brings up to date only what it reads, and theirs is read
    // through the sums per account as well. The text index waits for the searches.
    const auto expectKept = [&] {
        EXPECT_EQ(keptDays(store, all), summedDays(store, all));
        EXPECT_EQ(keptMonths(store, all), summedMonths(store, all));
        EXPECT_EQ(keptSums(store, all), summedSums(store, all));
    };
    const auto row = [&](const QString &account, int day, const QString &description, double amount) {
        return store.insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, account},
                                                {u"date"_s, QDate(2025, 3, day).toString(Qt::ISODate)},
                                                {u"description"_s, description}, {u"amount"_s, amount}});
    };
    QStringList market;
    QString bakery;
    ASSERT_TRUE(store.transact([&] {
        // Newest first, as a bank's file lists them; several on one day and account.
        for (int day = 28; day >= 1; day -= 3)
            for (const char *account : {"a", "a", "b"})
                market.append(row(QString::fromLatin1(account), day, u"Corner Market"_s, -4.5));
        expectKept();
        market.sort();
        EXPECT_EQ(found("corner mar"), market);
        // Changed, moved, removed, and made and removed again before the end.
        bakery = market.takeFirst();
        store.patch(u"transactions"_s, bakery, {{u"description"_s, u"Bakery"_s}, {u"accountId"_s, u"c"_s}});
        store.remove(u"transactions"_s, market.takeLast());
        store.remove(u"transactions"_s, row(u"d"_s, 2, u"Corner Market"_s, -1.0));
        store.patch(u"transactions"_s, market.first(), {{u"date"_s, u"2025-04-01"_s}, {u"amount"_s, 0.333}});
        expectKept();
        EXPECT_EQ(found("market"), market);
        EXPECT_EQ(found("bakery"), QStringList{bakery});
        return true;
    }).ts);
    expectKept();
    EXPECT_EQ(found("market"), market);
    EXPECT_EQ(found("bakery"), QStringList{bakery});
    EXPECT_FALSE(keptSums(store, all).count(u"d"_s));

    const SumsByAccount sums = keptSums(store, all);
    const SumsByPeriod days = keptDays(store, all);
    store.transact([&] {
        row(u"a"_s, 30, u"Corner Market"_s, -2.0);
        store.patch(u"transactions"_s, bakery, {{u"description"_s, u"Corner Market"_s}, {u"amount"_s, -9.0}});
        store.remove(u"transactions"_s, market.first());
        EXPECT_EQ(found("bakery"), QStringList());
        row(u"f"_s, 29, u"Corner Market"_s, -3.0);
        return false;
    });
    expectKept();
    EXPECT_EQ(keptSums(store, all), sums);
    EXPECT_EQ(keptDays(store, all), days);
    EXPECT_EQ(found("market"), market);
    EXPECT_EQ(found("bakery"), QStringList{bakery});
    // Nothing of the undone one comes back with the next.
    ASSERT_TRUE(store.transact([&] { return !row(u"e"_s, 31, u"Rent"_s, -700.0).isEmpty(); }).ts);
    expectKept();
    EXPECT_EQ(found("market"), market);
    EXPECT_EQ(found("bakery"), QStringList{bakery});
}

// A database of data version 8 has no sums per account: opening it adds them up from the
// transactions, once, and they follow the writes from there.
TEST(Storage, AnEarlierVersionDatabaseGetsItsAccountSums)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString rent;
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            const auto row = [&](const char *account, const QJsonValue &amount) {
                QJsonObject doc{{u"householdId"_s, u"h"_s}, {u"accountId"_s, QString::fromLatin1(account)}, {u"date"_s, u"2025-03-01"_s}};
                if (!amount.isUndefined())
                    doc.insert(u"amount"_s, amount);
                return (*db)->insert(u"transactions"_s, doc);
            };
            rent = row("a", -1200.5);
            row("a", 0.07);
            row("a", QJsonValue());
            row("b", 1.005);
            row("", 2.0);
            (*db)->insert(u"accountValues"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"value"_s, 5.0}});
            return true;
        }, nullptr));
    }
    runSql(path, "DROP TABLE document_sums; PRAGMA user_version = 8");
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    const SumsByAccount expected{{u""_s, {1, 200, 0}}, {u"a"_s, {3, -120043, 0}}, {u"b"_s, {1, 0, 1}}};
    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        EXPECT_EQ(keptSums(**db, all), expected) << "run " << run;
        std::optional<qint64> version;
        (*db)->withConnection([&](SqliteConnection &c) { version = c.integer("PRAGMA user_version"); });
        EXPECT_EQ(version, schema::kVersion) << "run " << run;
    }
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE((*db)->transact([&] { return (*db)->patch(u"transactions"_s, rent, {{u"amount"_s, -1200.0}}); }).ts);
    EXPECT_EQ(keptSums(**db, all), summedSums(**db, all));
}

// A version-9 database of 100,000 transactions gets indexes by key that hold only the documents
// that have the key, and its sums by account and month, once; every query finds the same rows
// through them as before, with its values bound, and writes go on.
TEST(Storage, AVersionNineDatabaseGetsIndexesOfTheDocumentsWithTheirKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString household, account, category;
    std::vector<QString> before;
    const auto reads = [&](const LocalDocumentStore &db) {
        const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(household);
        const auto ids = [](const QList<QJsonObject> &rows) {
            QStringList out;
            for (const auto &row : rows)
                out.append(row.value(u"_id"_s).toString());
            return out.join(u' ');
        };
        return std::vector<QString>{
            ids(db.page(DocumentQuery(all).where(DocumentKey::Account, account), 200).rows),
            ids(db.page(DocumentQuery(all).where(DocumentKey::Category, category).inMonth(u"2024-11"_s), 200).rows),
            QString::number(db.count(DocumentQuery(all).where(DocumentKey::Status, u"pending"_s))),
            QString::number(db.count(DocumentQuery(all).where(DocumentKey::Account, account).days(u"2020-01-01"_s, u"2023-06-30"_s))),
            QString::number(sums::amountAfter(db, DocumentQuery(all).where(DocumentKey::Account, account), u"2024-01-31"_s), 'f', 2),
        };
    };
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            DemoHouseholdGenerator::Options options;
            options.size = 23;
            options.years = 10;
            options.today = QDate(2025, 3, 15);
            household = DemoHouseholdGenerator::generate(**db, options);
            return true;
        }, nullptr));
        const auto newest = (*db)->page(DocumentQuery::from(u"transactions"_s).inHousehold(household).where(DocumentKey::Status, u"pending"_s), 1).rows;
        ASSERT_FALSE(newest.isEmpty());
        account = newest.first().value(u"accountId"_s).toString();
        category = newest.first().value(u"categoryId"_s).toString();
        ASSERT_GE((*db)->count(DocumentQuery::from(u"transactions"_s).inHousehold(household)), 100000);
        before = reads(**db);
    }
    runSql(path, "DROP TABLE document_month_sums; DROP INDEX documents_by_account; DROP INDEX documents_by_category; DROP INDEX documents_by_status; DROP INDEX documents_by_person;"
                 "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount);"
                 "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id);"
                 "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id);"
                 "CREATE INDEX documents_by_person ON documents (tbl, person); PRAGMA user_version = 9");

    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        QElapsedTimer opening;
        opening.start();
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        if (run == 0)
            RecordProperty("upgrade_ms", int(opening.elapsed()));
        std::optional<qint64> version, partial;
        QString plan;
        (*db)->withConnection([&](SqliteConnection &c) {
            version = c.integer("PRAGMA user_version");
            partial = c.integer("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN ('documents_by_account', "
                                "'documents_by_category', 'documents_by_status', 'documents_by_person') AND sql LIKE '% WHERE % IS NOT NULL'");
            // Values bound, as the store's statements have them.
            SqliteStatement &explain = c.cached("EXPLAIN QUERY PLAN SELECT id FROM documents WHERE tbl = ? AND household = ? AND status = ?");
            explain.bind(1, u"transactions"_s).bind(2, household).bind(3, u"pending"_s);
            while (explain.step() == SqliteStatement::Step::Row)
                plan += explain.text(3);
            explain.reset();
        });
        EXPECT_EQ(version, schema::kVersion) << "run " << run;
        EXPECT_EQ(partial, 4) << "run " << run;
        EXPECT_TRUE(plan.contains(u"documents_by_status"_s)) << plan.toStdString();
        EXPECT_EQ(reads(**db), before) << "run " << run;
        const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(household);
        EXPECT_EQ(keptMonths(**db, all), summedMonths(**db, all)) << "run " << run;
        EXPECT_EQ(keptDays(**db, all), summedDays(**db, all)) << "run " << run;
    }
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE((*db)->transact([&] {
        (*db)->insert(u"tags"_s, {{u"householdId"_s, household}, {u"name"_s, u"after"_s}});
        return !(*db)->insert(u"transactions"_s, {{u"householdId"_s, household}, {u"accountId"_s, account}, {u"date"_s, u"2025-03-15"_s},
                                                   {u"amount"_s, -1.0}, {u"reviewStatus"_s, u"pending"_s}}).isEmpty();
    }).ts);
    EXPECT_EQ((*db)->count(DocumentQuery::from(u"transactions"_s).inHousehold(household).where(DocumentKey::Status, u"pending"_s)),
              before[2].toLongLong() + 1);
}

// The upgrade tells how far it is as it goes: from nought, forward after each step, to the whole
// once committed; a database up to date tells nothing.
TEST(Storage, AnUpgradeReportsItsProgressFromNoughtToTheWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    ASSERT_NO_FATAL_FAILURE(makeDemoFile(path));
    runSql(path, "DROP TABLE document_month_sums; DROP INDEX documents_by_account; DROP INDEX documents_by_category; DROP INDEX documents_by_status; DROP INDEX documents_by_person;"
                 "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount);"
                 "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id);"
                 "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id);"
                 "CREATE INDEX documents_by_person ON documents (tbl, person); PRAGMA user_version = 9");
    for (int run = 0; run < 2; ++run) {
        std::vector<int> reports;
        LocalDocumentStore::OpenOptions options;
        options.upgradeProgress = [&](int percent) { reports.push_back(percent); };
        auto db = LocalDocumentStore::open(path, options);
        ASSERT_TRUE(db) << db.error().toStdString();
        if (run == 1) {
            EXPECT_TRUE(reports.empty()) << "up to date";
            continue;
        }
        ASSERT_GE(reports.size(), 5u) << "one report per step";
        EXPECT_EQ(reports.front(), 0);
        EXPECT_EQ(reports.back(), 100);
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        EXPECT_LT(reports[reports.size() - 2], 100) << "the whole only once committed";
    }
}

// Every row of the documents, of each projection's tables and of the schema, as text, sorted: two
// databases that hold the same hold the same here. A virtual table's rows are keyed by their row
// ids (the text index is filed by them); another's row ids are the order rows came in.
std::map<std::string, std::vector<std::string>> everyRow(const QString &path)
{
    std::map<std::string, std::vector<std::string>> out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return out;
    }
    const auto rows = [&](const std::string &name, const std::string &sql) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            out[name] = {std::string("cannot read: ") + sqlite3_errmsg(db)};
            return;
        }
        std::vector<std::string> &kept = out[name];
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
                row += (i ? "|" : "") + (text ? std::string(text) : std::string("NULL"));
            }
            kept.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        std::sort(kept.begin(), kept.end());
    };
    rows("schema", "SELECT type, name, tbl_name, sql FROM sqlite_master");
    rows("documents", "SELECT * FROM documents");
    const schema::Projections projections;
    for (const auto &projection : projections.all())
        for (const char *table : projection->tables()) {
            const std::string name = table;
            sqlite3_stmt *kind = nullptr;
            bool isVirtual = false;
            if (sqlite3_prepare_v2(db, ("SELECT sql LIKE 'CREATE VIRTUAL%' FROM sqlite_master WHERE name = '" + name + "'").c_str(), -1, &kind,
                                   nullptr) == SQLITE_OK
                && sqlite3_step(kind) == SQLITE_ROW)
                isVirtual = sqlite3_column_int(kind, 0) != 0;
            sqlite3_finalize(kind);
            rows(name, (isVirtual ? "SELECT rowid, * FROM " : "SELECT * FROM ") + name);
        }
    sqlite3_close(db);
    return out;
}

// What data version 9 lacked, taken out of a database made now: the indexes by key held every
// document, the later parent references and key columns were not filled, a split's lines that
// named no category had none, and the sums by month and day, the tags and the investment values
// were not kept.
constexpr const char *kBackToVersion9 =
    "DROP TABLE document_month_sums; DROP TABLE document_day_sums; DROP TABLE document_tags; "
    "DROP TABLE investment_spans; DROP TABLE investment_values; "
    "DROP INDEX documents_by_account; DROP INDEX documents_by_category; DROP INDEX documents_by_status; DROP INDEX documents_by_person; "
    "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount); "
    "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id); "
    "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id); "
    "CREATE INDEX documents_by_person ON documents (tbl, person); "
    "UPDATE documents SET ref = NULL WHERE tbl IN ('debtPayments', 'savingsContributions'); "
    "UPDATE documents SET day = NULL, person = NULL, amount = NULL, ref = NULL, status = NULL "
    "WHERE tbl IN ('investmentHoldings', 'securityCloses', 'plaidLinkTokens', 'plaidPublicTokens', 'intelligenceThreads'); "
    "DELETE FROM document_lines WHERE category = ''; PRAGMA user_version = 9";

// A version-9 database brought up to date holds what one made now holds: the documents' key
// columns, every projection's rows and the same tables and indexes.
TEST(Storage, AVersionNineDatabaseUpgradedHoldsWhatOneMadeNowHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            DemoHouseholdGenerator::Options options;
            options.today = QDate(2025, 3, 15);
            const QString household = DemoHouseholdGenerator::generate(**db, options);
            // Rows missing a key: each is summed under "" with those that have it empty.
            const QString account =
                (*db)->page(DocumentQuery::from(u"transactions"_s).inHousehold(household), 1).rows.value(0).value(u"accountId"_s).toString();
            for (const QJsonObject &row : {QJsonObject{{u"householdId"_s, household}, {u"date"_s, u"2025-03-01"_s}, {u"amount"_s, -4.5}},
                                           QJsonObject{{u"householdId"_s, household}, {u"accountId"_s, u""_s}, {u"date"_s, u"2025-03-01"_s},
                                                       {u"amount"_s, 2.0}},
                                           QJsonObject{{u"householdId"_s, household}, {u"accountId"_s, account}, {u"amount"_s, 0.333}},
                                           QJsonObject{{u"accountId"_s, account}, {u"date"_s, u"2025-03-02"_s}, {u"amount"_s, 7.0}}})
                if ((*db)->insert(u"transactions"_s, row).isEmpty())
                    return false;
            return true;
        }, nullptr));
    }
    const auto made = everyRow(path);
    ASSERT_FALSE(made.at("document_lines").empty());
    ASSERT_FALSE(made.at("investment_values").empty());
    runSql(path, kBackToVersion9);
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
    }
    const auto upgraded = everyRow(path);
    for (const auto &[table, rows] : made)
        EXPECT_TRUE(upgraded.count(table) && upgraded.at(table) == rows) << table;
}

// An upgrade that cannot be written (a full disk at its commit) leaves the file as it was, at
// version 9 and whole, and the next opening brings it up to date.
TEST(Storage, AnUpgradeThatFailsLeavesTheDatabaseAsItWas)
{
    FullDiskVfs::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    ASSERT_NO_FATAL_FAILURE(makeDemoFile(path));
    runSql(path, kBackToVersion9);
    const auto before = everyRow(path);
    {
        LocalDocumentStore::OpenOptions options;
        options.vfs = QString::fromLatin1(FullDiskVfs::name);
        // The disk fills once the first step is done: the rest, and the commit, cannot be written.
        options.upgradeProgress = [](int percent) { FullDiskVfs::setFull(percent > 0); };
        auto db = LocalDocumentStore::open(path, options);
        FullDiskVfs::setFull(false);
        EXPECT_FALSE(db) << "the failed upgrade is told";
    }
    EXPECT_EQ(everyRow(path), before);
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt *check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT quick_check FROM pragma_quick_check)", -1,
                                 &check, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(check, 0), 9);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(check, 1)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(raw);
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db) << db.error().toStdString();
    std::optional<qint64> version;
    (*db)->withConnection([&](SqliteConnection &c) { version = c.integer("PRAGMA user_version"); });
    EXPECT_EQ(version, schema::kVersion);
}

// A database of data version 10 has no parent references on debt payments: opening it gives them
// theirs and counts them, so that a debt's payments are found through the debt.
TEST(Storage, AnEarlierVersionDatabaseFindsADebtsPaymentsThroughIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString payment;
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            payment = (*db)->insert(u"debtPayments"_s, {{u"householdId"_s, u"h"_s}, {u"debtId"_s, u"d"_s}, {u"amount"_s, 10.0},
                                                       {u"date"_s, u"2025-03-01"_s}});
            return true;
        }, nullptr));
    }
    runSql(path, "UPDATE documents SET ref = NULL WHERE tbl = 'debtPayments'; DELETE FROM document_refs WHERE tbl = 'debtPayments'; "
                 "PRAGMA user_version = 10");
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db) << db.error().toStdString();
    const auto payments = DocumentQuery::from(u"debtPayments"_s).inHousehold(u"h"_s);
    const auto found = (*db)->select(DocumentQuery(payments).where(DocumentKey::Parent, u"d"_s));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().value(u"_id"_s).toString(), payment);
    EXPECT_EQ(ChildCounts::read(**db, payments, {u"d"_s}).value(u"d"_s).count, 1);
}

// A version-13 database kept no quantities or closes in the key columns, no values per
// investment account and day, and found bank sign-in tokens by reading them all: opening it
// makes the values, each position's quantity holding from the day it names (none: from the
// start), and finds a token through its digest. Later quantities keep the days before them.
TEST(Storage, AnEarlierVersionDatabaseGetsItsInvestmentValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString always;
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            for (const auto &[day, close] : {std::pair{"2025-03-03", 10.0}, std::pair{"2025-03-04", 11.0}})
                (*db)->insert(u"securityCloses"_s, {{u"householdId"_s, u"h"_s}, {u"securityId"_s, u"s"_s}, {u"date"_s, QString::fromLatin1(day)},
                                                    {u"close"_s, close}});
            always = (*db)->insert(u"investmentHoldings"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"securityId"_s, u"s"_s},
                                                             {u"quantity"_s, 2.0}});
            (*db)->insert(u"investmentHoldings"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"b"_s}, {u"securityId"_s, u"s"_s},
                                                    {u"quantity"_s, 3.0}, {u"asOf"_s, u"2025-03-04"_s}});
            (*db)->insert(u"plaidLinkTokens"_s, {{u"householdId"_s, u"h"_s}, {u"userId"_s, kUser}, {u"tokenHash"_s, u"digest"_s}});
            return true;
        }, nullptr));
    }
    runSql(path, "UPDATE documents SET day = NULL WHERE tbl = 'investmentHoldings'; "
                 "UPDATE documents SET amount = NULL WHERE tbl IN ('investmentHoldings', 'securityCloses'); "
                 "UPDATE documents SET person = json_extract(body, '$.userId') WHERE tbl = 'plaidLinkTokens'; "
                 "DROP TABLE investment_spans; DROP TABLE investment_values; PRAGMA user_version = 13");
    struct Day {
        const char *account, *day;
        std::optional<qint64> cents;
    };
    const auto expectDays = [](const LocalDocumentStore &store, std::initializer_list<Day> days, int run) {
        for (const Day &d : days)
            EXPECT_EQ(InvestmentValues::valueOn(store, u"h"_s, QString::fromLatin1(d.account), QString::fromLatin1(d.day)), d.cents)
                << d.account << " on " << d.day << ", run " << run;
    };
    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        expectDays(**db, {{"a", "2025-03-02", std::nullopt}, {"a", "2025-03-03", 2'000}, {"a", "2025-03-04", 2'200},
                          {"b", "2025-03-03", std::nullopt}, {"b", "2025-03-04", 3'300}}, run);
        EXPECT_EQ((*db)->select(DocumentQuery::from(u"plaidLinkTokens"_s).where(DocumentKey::Person, u"digest"_s)).size(), 1) << run;
    }
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db);
    LocalDocumentStore &store = **db;
    ASSERT_TRUE(store.transact([&] {
        return store.patch(u"investmentHoldings"_s, always,
                           {{u"quantity"_s, 4.0}, {u"asOf"_s, u"2025-03-04"_s},
                            {u"earlier"_s, QJsonArray{QJsonObject{{u"asOf"_s, u"2025-03-01"_s}, {u"quantity"_s, 2.0}}}}});
    }).ts);
    expectDays(store, {{"a", "2025-03-03", 2'000}, {"a", "2025-03-04", 4'400}}, 2);
}

// A version-16 database kept no assistant conversation by its last message or archive mark, a
// version-17 one kept unread conversations among the read ones: each gets its day and status,
// newest first.
TEST(Storage, AnEarlierVersionDatabaseListsConversationsByTheirLastMessage)
{
    for (const char *earlier : {"UPDATE documents SET day = NULL, status = NULL WHERE tbl = 'intelligenceThreads'; PRAGMA user_version = 16",
                                "UPDATE documents SET status = 'open' WHERE status = 'unread'; PRAGMA user_version = 17"}) {
        SCOPED_TRACE(earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"local-backend.db"_s);
        QStringList ids;
        {
            auto db = LocalDocumentStore::open(path);
            ASSERT_TRUE(db) << db.error().toStdString();
            ASSERT_TRUE((*db)->initialize([&] {
                for (const auto &[at, archived, unread] : {std::tuple{2000.0, false, false}, std::tuple{9000.0, false, false},
                                                           std::tuple{5000.0, true, true}, std::tuple{7000.0, false, true}})
                    ids << (*db)->insert(u"intelligenceThreads"_s, {{u"householdId"_s, u"h"_s}, {u"userId"_s, kUser},
                                                                     {u"lastMessageAt"_s, at}, {u"archived"_s, archived},
                                                                     {u"unread"_s, unread}});
                return true;
            }, nullptr));
        }
        runSql(path, earlier);
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        const auto idsOf = [&](const char *status) {
            QStringList out;
            for (const auto &t : (*db)->select(DocumentQuery::from(u"intelligenceThreads"_s).inHousehold(u"h"_s)
                                                   .where(DocumentKey::Status, QString::fromLatin1(status)).orderNewestFirst()))
                out << t.value(u"_id"_s).toString();
            return out;
        };
        EXPECT_EQ(idsOf("open"), (QStringList{ids[1], ids[0]}));
        EXPECT_EQ(idsOf("unread"), QStringList{ids[3]});
        EXPECT_EQ(idsOf("archived"), QStringList{ids[2]}) << "archived, read or not";
    }
}

// A version-11 database kept no line for a split's lines that name no category: it gets one,
// so that the money counts as uncategorized.
TEST(Storage, AnEarlierVersionDatabaseCountsASplitsLinesOfNoCategory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            (*db)->insert(u"transactions"_s, {{u"householdId"_s, u"h"_s}, {u"accountId"_s, u"a"_s}, {u"date"_s, u"2025-03-01"_s},
                                              {u"type"_s, u"Expense"_s}, {u"amount"_s, -15.0}, {u"isCategorySplit"_s, true},
                                              {u"categoryLines"_s, QJsonArray{QJsonObject{{u"categoryId"_s, u"food"_s}, {u"amount"_s, -10.0}},
                                                                             QJsonObject{{u"categoryId"_s, u""_s}, {u"amount"_s, -5.0}}}}});
            return true;
        }, nullptr));
    }
    runSql(path, "DELETE FROM document_lines WHERE category = ''; PRAGMA user_version = 11");
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db) << db.error().toStdString();
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    std::map<QString, qint64> cents;
    for (const auto &t : CategoryLines::totals(**db, DocumentQuery(all).days(u"2025-03-01"_s, u"2025-03-31"_s), CategoryLines::ByCategory))
        cents[t.category] += t.cents;
    EXPECT_EQ(cents, (std::map<QString, qint64>{{u""_s, -500}, {u"food"_s, -1000}}));
    EXPECT_EQ(CategoryLines::count(**db, all, QString()), 1);
}

// A database of data version 15 has no sums per account and day: opening it adds them up from
// the transactions, once, and they follow the writes from there.
TEST(Storage, AnEarlierVersionDatabaseGetsItsSumsByDay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"local-backend.db"_s);
    QString rent;
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        ASSERT_TRUE((*db)->initialize([&] {
            const auto row = [&](const char *account, const char *day, const QJsonValue &amount) {
                QJsonObject doc{{u"householdId"_s, u"h"_s}, {u"accountId"_s, QString::fromLatin1(account)}, {u"amount"_s, amount}};
                if (*day)
                    doc.insert(u"date"_s, QString::fromLatin1(day));
                return (*db)->insert(u"transactions"_s, doc);
            };
            rent = row("a", "2025-03-01", -1200.5);
            row("a", "2025-03-01", 0.07);
            row("a", "2025-03-02", 1.005);
            row("a", "", 3.0);
            row("b", "2025-02-28", 2.0);
            return true;
        }, nullptr));
    }
    runSql(path, "DROP TABLE document_day_sums; PRAGMA user_version = 15");
    const auto all = DocumentQuery::from(u"transactions"_s).inHousehold(u"h"_s);
    const SumsByPeriod expected{{{u"a"_s, u"2025-03-01"_s}, {2, -120043, 0}},
                                {{u"a"_s, u"2025-03-02"_s}, {1, 0, 1}},
                                {{u"b"_s, u"2025-02-28"_s}, {1, 200, 0}}};
    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        EXPECT_EQ(keptDays(**db, all), expected) << "run " << run;
        std::optional<qint64> version;
        (*db)->withConnection([&](SqliteConnection &c) { version = c.integer("PRAGMA user_version"); });
        EXPECT_EQ(version, schema::kVersion) << "run " << run;
    }
    auto db = LocalDocumentStore::open(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE((*db)->transact([&] { return (*db)->patch(u"transactions"_s, rent, {{u"date"_s, u"2025-03-02"_s}}); }).ts);
    EXPECT_EQ(keptDays(**db, all), summedDays(**db, all));
}

// A rule's match is found in SQL and checked again in C++: both must fold a text alike, the
// plain ASCII ones (folded byte by byte) and the rest.
TEST(Storage, ARulesTextIsFoldedInSqlAsTheBackendFoldsIt)
{
    LocalDocumentStore db;
    for (const QString &text : {u"  Corner BISTRO\t"_s, u"\v\r\nx Y\f"_s, u"ABC-xyz 09 @[`{"_s, u" \u00C9COLE Caf\u00C9 "_s,
                                u"STRA\u00DFE"_s, u"\u2003Wide\u2003"_s, u"\u01C5"_s, u"   "_s}) {
        QString folded = u"(no row)"_s;
        db.read([&](const LocalDocumentStore::Reading &r) {
            SqliteStatement &statement = r.db.cached("SELECT rule_text(?1)");
            const QByteArray utf8 = text.toUtf8();
            statement.bind(1, QByteArrayView(utf8));
            if (statement.step() == SqliteStatement::Step::Row)
                folded = statement.text(0);
            statement.reset();
        });
        EXPECT_EQ(folded, ruleText(text)) << text.toStdString();
    }
}
