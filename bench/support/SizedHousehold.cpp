/*
 * Provides benchmarks with a large household in a database file, made once and then copied for
 * each use. ensureFixture generates the data in memory and publishes it under a name built from
 * row count, date and source key, with a lock file keeping concurrent programs apart. The
 * constructor copies that file into a folder of its own, opens the copy and finds the household
 * through its bench member. reply and plain both read from that store, so they need a construction
 * that left failure() empty.
 */
#include "SizedHousehold.h"

#include "BenchFixtureKey.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/TableNames.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include <signal.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

using namespace localbackend;

// Named: in a unity batch the anonymous namespaces of several files are one.
namespace sized {

constexpr int kSize = 24;
constexpr int kRowsPerYear = 10'000;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QString fixtureFolder()
{
    return qEnvironmentVariable("FENLARK_BENCH_FIXTURES", QStringLiteral(FENLARK_BENCH_FIXTURES));
}

QString fixtureName(int rows, const QDate &today)
{
    // The key is part of the name, so a changed key misses the old file and leads to a new one.
    // 100,000 rows on 28 March 2024 give household-100000-20240328- followed by the key.
    return u"household-%1-%2-%3.db"_s.arg(rows).arg(today.toString(u"yyyyMMdd"_s), QLatin1StringView(FENLARK_BENCH_FIXTURE_KEY));
}

// The copies of programs that stopped before removing theirs (each is as large as its fixture).
void removeCopiesLeftBehind()
{
    QDir folder(fixtureFolder());
    for (const QString &name : folder.entryList({u"open-*"_s}, QDir::Dirs)) {
        const qint64 pid = name.section(u'-', 1, 1).toLongLong();
        // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves
        // it gone; a process that may not be signalled gives another error and keeps its folder. A
        // name without a number parses as 0, which kill would take for the caller's own process
        // group, hence the check for a positive pid.
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(folder.filePath(name)).removeRecursively();
    }
}

} // namespace sized

using namespace sized;

bool SizedHousehold::ensureFixture(int rows, const QDate &today, QString &path, std::string &failure, double &seconds)
{
    seconds = 0;
    QDir folder(fixtureFolder());
    if (!folder.mkpath(u"."_s)) {
        failure = "cannot make the fixture folder " + folder.path().toStdString();
        return false;
    }
    path = folder.filePath(fixtureName(rows, today));
    // Two programs run at once make it once.
    QLockFile lock(path + u".lock"_s);
    // Zero turns off expiry by age. Making a large fixture can outlast QLockFile's default of 30
    // seconds, after which a waiting program could take the lock over from one still at work.
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        failure = "cannot lock " + path.toStdString();
        return false;
    }
    // Checked under the lock, so a program that waited finds the file the other one made and
    // returns with `seconds` still 0.
    if (QFileInfo::exists(path))
        return true;
    // The fixtures of this size made from other sources are of no more use.
    const QString stale = u"household-%1-%2-*.db"_s.arg(rows).arg(today.toString(u"yyyyMMdd"_s));
    for (const QString &old : folder.entryList({stale}, QDir::Files))
        folder.remove(old);

    std::fprintf(stderr, "making the %d-row household into %s\n", rows, qPrintable(path));
    const auto start = std::chrono::steady_clock::now();
    // In memory, then written out whole: a transaction this large kept in a file's log would
    // need the disk twice over.
    LocalDocumentStore memory;
    QString household;
    memory.transact([&] {
        DemoHouseholdGenerator::Options options;
        options.size = kSize;
        // 100,000 rows give 10 years. The division rounds down, so 5,000 rows would give 0 and are
        // raised to one year.
        options.years = std::max(1, rows / kRowsPerYear);
        options.today = today;
        household = DemoHouseholdGenerator::generate(memory, options);
        // The constructor looks for this member to learn the household's id, so the user id must
        // match the one used there and in reply.
        memory.insert(kMembers, {{u"householdId"_s, household}, {u"userId"_s, u"user_bench"_s}, {u"role"_s, u"owner"_s}});
        return true;
    });
    if (household.isEmpty()) {
        failure = "the generator made no household";
        return false;
    }
    // The file is written under another name and renamed when complete, so an interrupted run
    // leaves nothing that the existence check would take for a finished fixture. A leftover part
    // file goes first, because VACUUM INTO refuses a target that already has content.
    const QString written = path + u".part"_s;
    QFile::remove(written);
    bool ok = false;
    memory.withConnection([&](SqliteConnection &db) {
        SqliteStatement vacuum = db.prepare("VACUUM INTO ?1");
        vacuum.bind(1, written);
        ok = vacuum.run();
        if (!ok)
            failure = "cannot write " + written.toStdString() + ": " + db.lastError().message.toStdString();
    });
    if (!ok || !QFile::rename(written, path)) {
        QFile::remove(written);
        // A failed write has already set its message; only a failed rename arrives here without
        // one.
        if (failure.empty())
            failure = "cannot move the fixture to " + path.toStdString();
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    seconds = secondsSince(start);
    std::fprintf(stderr, "made it in %.1f s (%.0f MB)\n", seconds, double(QFileInfo(path).size()) / 1e6);
    return true;
}

SizedHousehold::SizedHousehold(int rows, const QDate &today) : m_today(today)
{
    QString fixture;
    if (!ensureFixture(rows, today, fixture, m_failure, m_madeSeconds))
        return;
    // Started after ensureFixture, so the time to open leaves out the making, which m_madeSeconds
    // holds.
    const auto start = std::chrono::steady_clock::now();
    removeCopiesLeftBehind();
    // removeCopiesLeftBehind reads the process id from between the dashes, so this pattern and its
    // parsing must change together.
    m_copyFolder = std::make_unique<QTemporaryDir>(fixtureFolder() + u"/open-%1-XXXXXX"_s.arg(QCoreApplication::applicationPid()));
    const QString copy = m_copyFolder->filePath(u"household.db"_s);
    if (!m_copyFolder->isValid() || !QFile::copy(fixture, copy)) {
        m_failure = "cannot copy " + fixture.toStdString() + " into " + m_copyFolder->path().toStdString();
        return;
    }
    m_fixtureBytes = QFileInfo(fixture).size();
    auto opened = LocalDocumentStore::open(copy);
    if (!opened) {
        m_failure = opened.error().toStdString();
        return;
    }
    m_store = std::move(*opened);
    const auto members = m_store->select(DocumentQuery::from(kMembers).where(DocumentKey::Person, u"user_bench"_s));
    if (members.isEmpty()) {
        m_failure = "the fixture has no member user_bench";
        return;
    }
    m_household = members.first().value(u"householdId"_s).toString();
    m_transactions = m_store->count(DocumentQuery::from(kTransactions).inHousehold(m_household));
    m_openedSeconds = secondsSince(start);
}

// The store closes before its copy goes.
SizedHousehold::~SizedHousehold() { m_store.reset(); }

std::string SizedHousehold::reply(const char *name, const std::string &args)
{
    ReadSet reads;
    LocalDocumentStore::ReadScope scope(*m_store, reads);
    // The call's time is fixed at noon of the household's `today`, so replies do not depend on the
    // day the benchmark runs.
    CallContext ctx{*m_store, m_tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(m_today, QTime(12, 0)).toMSecsSinceEpoch()};
    auto result = functions.callText(FunctionKind::Query, QString::fromLatin1(name), args, ctx);
    return result ? std::move(*result) : std::string();
}

void SizedHousehold::plain(const std::string &sql, int sumColumn, const std::function<void(SqliteStatement &)> &bind)
{
    m_store->withConnection([&](SqliteConnection &c) {
        // The statement is cached by its text and reused by later calls, so parameter 1 is bound
        // afresh each time and the reset below leaves it ready to run again.
        SqliteStatement &statement = c.cached(sql);
        statement.bind(1, m_household);
        if (bind)
            bind(statement);
        while (statement.step() == SqliteStatement::Step::Row)
            benchmark::DoNotOptimize(statement.real(sumColumn));
        statement.reset();
    });
}

} // namespace fenlark::bench
