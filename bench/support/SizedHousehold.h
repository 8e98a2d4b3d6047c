#pragma once

#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace fenlark::localbackend {
class SqliteStatement;
}

namespace fenlark::bench {

// The generator's household of about `rows` transactions, size 24 (some 10,000 a year) over
// rows / 10,000 years up to `today`, its owner "user_bench" a member, in a database file as the
// app keeps one. Making it costs about a minute per 100,000 rows, so it is made once per size
// and version of the backend's sources into a fixture file under the build folder (or
// $FENLARK_BENCH_FIXTURES), and each program opens a copy of that.
class SizedHousehold
{
public:
    SizedHousehold(int rows, const QDate &today);
    ~SizedHousehold();
    SizedHousehold(const SizedHousehold &) = delete;
    SizedHousehold &operator=(const SizedHousehold &) = delete;

    // Empty when the household is open; else why it is not.
    const std::string &failure() const { return m_failure; }
    localbackend::LocalDocumentStore &store() { return *m_store; }
    const QString &household() const { return m_household; }
    const QDate &today() const { return m_today; }
    qint64 transactions() const { return m_transactions; }
    qint64 fixtureBytes() const { return m_fixtureBytes; }
    // Seconds the fixture took to make in this run (0: it was there) and to copy and open.
    double madeSeconds() const { return m_madeSeconds; }
    double openedSeconds() const { return m_openedSeconds; }

    localbackend::FunctionTable functions;

    // One query as the server runs it, in one read transaction: its text ("" when refused).
    std::string reply(const char *name, const std::string &args);
    // Plain SQL stepped through, column `sumColumn` of each row read: a floor. ?1 is the
    // household; `bind` binds the rest.
    void plain(const std::string &sql, int sumColumn, const std::function<void(localbackend::SqliteStatement &)> &bind = {});

    // The fixture's file for `rows`, made now when it is missing (false, with `failure`, when it
    // cannot be). `seconds` gets the time it took to make.
    static bool ensureFixture(int rows, const QDate &today, QString &path, std::string &failure, double &seconds);

private:
    QDate m_today;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    std::unique_ptr<localbackend::LocalDocumentStore> m_store;
    localbackend::TokenAuthority m_tokens;
    QString m_household;
    qint64 m_transactions = 0;
    qint64 m_fixtureBytes = 0;
    double m_madeSeconds = 0;
    double m_openedSeconds = 0;
    std::string m_failure;
};

} // namespace fenlark::bench
