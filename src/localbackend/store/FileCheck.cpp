/*
 * Runs SQLite's integrity check over a file on a worker thread and hands the outcome to a callback
 * on that same thread. The constructor starts the thread at once, and the destructor interrupts
 * the check and blocks until the thread ends. The two threads share the connection handle and the
 * stop flag, both guarded by one mutex.
 */
#include "localbackend/store/FileCheck.h"

#include "localbackend/LocalBackendLogging.h"

#include <QStringList>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

namespace fenlark::localbackend {

namespace {

// Enough rows to say what is wrong; the check stops there.
constexpr int kProblemRows = 10;

} // namespace

FileCheck::FileCheck(const QString &path, Done done)
    : m_done(std::move(done))
{
    m_thread.reset(QThread::create([this, path] { run(path); }));
    // Idle: it takes no CPU the app or anything else wants.
    m_thread->start(QThread::IdlePriority);
}

FileCheck::~FileCheck()
{
    {
        // Under the lock the handle cannot be closed while it is being interrupted; a stop that
        // comes before the open is caught by the flag instead.
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        if (m_db)
            sqlite3_interrupt(m_db);
    }
    m_thread->wait();
}

bool FileCheck::isRunning() const { return m_thread->isRunning(); }

void FileCheck::run(const QString &path)
{
    // Immutable: no lock and no log, so the store's exclusive lock does not keep it out.
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(QStringLiteral("immutable=1"));
    sqlite3 *db = nullptr;
    const int opened = sqlite3_open_v2(uri.toString(QUrl::FullyEncoded).toUtf8().constData(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    {
        std::lock_guard lock(m_mutex);
        if (opened != SQLITE_OK || m_stopped) {
            if (opened != SQLITE_OK)
                qCWarning(lcLocalBackend) << "the data file's check could not open it:" << sqlite3_errstr(opened);
            // SQLite can hand back a handle even when the open fails, so it is closed here too;
            // closing null does nothing.
            sqlite3_close(db);
            return;
        }
        m_db = db;
    }
    QStringList problems;
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, ("PRAGMA integrity_check(" + std::to_string(kProblemRows) + ")").c_str(), -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            problems.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    // Code and message are read before the finalize and close below, which may change or free
    // them.
    const int code = rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    bool stopped = false;
    {
        std::lock_guard lock(m_mutex);
        m_db = nullptr;
        stopped = m_stopped;
    }
    sqlite3_close(db);
    if (stopped || (code & 0xff) == SQLITE_INTERRUPT)
        return;
    std::optional<QString> problem;
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, masks to 11, SQLITE_CORRUPT.
    if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)
        problem = message;
    else if (code != SQLITE_OK) {
        qCWarning(lcLocalBackend) << "the data file's check could not run:" << message;
        return;
    } else if (problems != QStringList{QStringLiteral("ok")})
        problem = problems.join(QLatin1Char('\n'));
    if (problem)
        qCWarning(lcLocalBackend).noquote() << "the data file's check found damage:" << *problem;
    // Called without the mutex held. The callback must not destroy this object, as the destructor
    // waits for this very thread.
    if (m_done)
        m_done(std::move(problem));
}

} // namespace fenlark::localbackend
