#pragma once

#include "localbackend/auth/AuthFunctions.h"
#include "localbackend/demo/DemoSeeds.h"
#include "platform/core/Clock.h"
#include "platform/core/Expected.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

class QThread;

namespace fenlark::localbackend {

class BankBackfillRunner;
class FunctionTable;
class LinkResponder;
class LocalDocumentStore;
class LocalSyncServer;
class RefileRunner;
class ReplyScheduler;
class TokenAuthority;

// The browser origins listed in FENLARK_LOCAL_BACKEND_ORIGINS (separated by commas or blanks).
QStringList allowedOriginsFromEnvironment();

// The embedded local backend: documents, the authentication stand-in and the sync server, put
// together on a thread of their own, so nothing they do holds up the caller's thread. The
// caller starts it (which waits until it listens) and stops it (or destroys it).
//
// With a data folder the documents live in one owner-only SQLite database there, beside the
// token signing key; each change is committed before it is acknowledged. A data file of an
// earlier version (local-backend.json) found there is imported once and kept, renamed. A file
// that cannot be read or is not ours stops the start with an error naming it, and is left as it
// is. Without a data folder the documents live in memory for the run.
class LocalBackend : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QString dataFolder; // empty: nothing is read or written
        QString dataFile;   // a JSON data file (a fixture) to run on, in memory; it is never written
        bool seedDemo = true; // make the demo household in a new database
        int demoSize = 1;
        int demoYears = 1; // the demo household's history, in years
        demo::AssistantDemoOptions demoAssistant = {};
        // What time it is for the backend: its records' times, tokens, what falls due, and the
        // day the demo household is made on (its date in the backend's time zone).
        std::shared_ptr<const platform::Clock> clock = platform::systemClock();
        AuthSettings auth;
        QString sqliteVfs; // tests: an SQLite VFS that fails writes on demand
        // Web pages of these origins may connect; any other handshake with an Origin is refused.
        QStringList allowedOrigins = allowedOriginsFromEnvironment();
        // `start` handles the calling thread's events (all but input and sockets) while it
        // waits, so that a window there can show an upgrade's progress; off, it only waits.
        bool handlesEventsWhileStarting = false;
    };

    explicit LocalBackend(Options options, QObject *parent = nullptr);
    ~LocalBackend() override;

    bool start(quint16 port = 0, QString *error = nullptr);
    void stop();
    QUrl deploymentUrl() const { return m_url; }
    // The database in the data folder ("" without one).
    QString databasePath() const;
    QString legacyDataFilePath() const;

    // These live on the backend's thread. The server's hooks and the store may be used from any
    // thread (tests and tools do); functions run on the backend's thread.
    LocalSyncServer &server() { return *m_server; }
    LocalDocumentStore &store() { return *m_store; }
    TokenAuthority &tokens() { return *m_tokens; }
    FunctionTable &functions() { return *m_functions; }
    // What steps the refile runs while the backend runs (tests step them by hand).
    RefileRunner &refileRuns() { return *m_refileRuns; }
    // What steps the history imports of new bank links (tests step them by hand).
    BankBackfillRunner &bankBackfills() { return *m_bankBackfills; }
    // What streams the assistant's replies (tests step it by hand).
    ReplyScheduler &replies() { return *m_replies; }
    // The bank-link page's stand-in provider (its origin is the link script's host).
    LinkResponder &linkResponder() { return *m_linkResponder; }

    // How many records whose stored text is damaged reads have met so far (see below).
    int unreadableRecords() const;

Q_SIGNALS:
    // Reads met `count` records in all whose stored text is damaged: they are left out, and the
    // person should hear that the rest is fine. From the backend's thread.
    void unreadableRecordsFound(int count);
    // The whole check of the data file, run in the background once the backend has started,
    // found damage that the open's quick check does not look for (an index that no longer
    // matches its table): the person should save a copy of their data. From the check's thread.
    void dataFileDamageFound();
    // How far the upgrade of a database of an earlier data version is, in percent (0 first,
    // 100 once done), while `start` opens it. From the backend's thread.
    void dataUpgradeProgressed(int percent);

private:
    bool startOnThread(quint16 port, QString *error);
    Expected<std::unique_ptr<LocalDocumentStore>, QString> openStore();
    void useClock(LocalDocumentStore &store) const;
    bool seed(LocalDocumentStore &store) const;

    Options m_options;
    std::unique_ptr<TokenAuthority> m_tokens;
    std::unique_ptr<FunctionTable> m_functions;
    std::unique_ptr<LocalDocumentStore> m_store;
    std::unique_ptr<LocalSyncServer> m_server;
    std::unique_ptr<RefileRunner> m_refileRuns;
    std::unique_ptr<BankBackfillRunner> m_bankBackfills;
    std::unique_ptr<ReplyScheduler> m_replies;
    std::unique_ptr<LinkResponder> m_linkResponder;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<QObject> m_onThread; // the context that runs work on the thread
    QUrl m_url;
};

} // namespace fenlark::localbackend
