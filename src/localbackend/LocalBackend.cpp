/*
 * Assembles the backend from its parts and runs them on a worker thread. The constructor prepares
 * the token authority and fills the function table; start() then opens the store and builds the
 * servers and runners on the thread, each after the ones it refers to. stop() takes them down
 * there in the opposite direction and ends the thread, and a failed start goes through it too, so
 * start() can be called again. The data comes from a JSON fixture, from memory, or from a database
 * in the data folder.
 */
#include "localbackend/LocalBackend.h"

#include "localbackend/functions/monthclose/CloseReadinessFunctions.h"
#include "localbackend/functions/monthclose/MonthCloseFunctions.h"
#include "localbackend/functions/inbox/AccrualFunctions.h"
#include "localbackend/functions/assistant/AssistantFunctions.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/functions/accounts/ManualAccountFunctions.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/dashboard/DashboardFunctions.h"
#include "localbackend/functions/debt/DebtFunctions.h"
#include "localbackend/functions/investments/InvestmentFunctions.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/SealedMonths.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountCheckFunctions.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/household/HouseholdFunctions.h"
#include "localbackend/functions/import/ImportFunctions.h"
#include "localbackend/functions/insights/CashFlowIntelFunctions.h"
#include "localbackend/functions/insights/InsightsFunctions.h"
#include "localbackend/functions/inbox/ReviewFunctions.h"
#include "localbackend/functions/inbox/ReviewRuleFunctions.h"
#include "localbackend/functions/transactions/LedgerFunctions.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/assistant/ReplyScheduler.h"
#include "localbackend/functions/bankconnections/LinkResponder.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/notifications/NotificationFunctions.h"
#include "localbackend/functions/household/QuestionFunctions.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/functions/inbox/RecurringReviewFunctions.h"
#include "localbackend/functions/inbox/RefileRuns.h"
#include "localbackend/functions/savings/SavingsFunctions.h"
#include "localbackend/functions/settings/AccountDeletion.h"
#include "localbackend/functions/settings/SettingsFunctions.h"
#include "localbackend/functions/household/TeamFunctions.h"
#include "localbackend/functions/support/SupportFunctions.h"
#include "localbackend/functions/transactions/TransactionEditFunctions.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/functions/inbox/TransferMatchFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Mode 0700 on Unix: the execute bit is what lets the owner enter the folder.
const auto kOwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A data file of an earlier version or a fixture; one of another shape is refused.
Expected<QJsonObject, QString> readDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    std::optional<QString> problem;
    // Broken JSON and valid JSON of another kind, such as a list, both fail isObject(); only the
    // first has a parse error to quote.
    if (!document.isObject())
        problem = parseError.error != QJsonParseError::NoError ? parseError.errorString() : u"it is not a JSON object"_s;
    else
        problem = LocalDocumentStore::dataFileProblem(document.object());
    if (problem)
        return Unexpected(u"%1 is not a Fenlark data file (%2); it was left as it is"_s.arg(path, *problem));
    return document.object();
}

// The imported data file stays beside the database under a name no later start reads.
void keepImported(const QString &path)
{
    QString kept = path + u".migrated"_s;
    // QFile::rename does not overwrite, so a free name is looked for: with .migrated and
    // .migrated-2 taken, the file becomes .migrated-3.
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = path + u".migrated-"_s + QString::number(n);
    // A failed rename does not fail the start: the data is in the database by now, and the next
    // start prefers an initialized database to this file.
    if (!QFile::rename(path, kept))
        qCWarning(lcLocalBackend) << "imported" << path << "but could not rename it; it stays as it is";
    else
        qCInfo(lcLocalBackend) << "imported" << path << "into the database; the file is kept as" << kept;
}

} // namespace

QStringList allowedOriginsFromEnvironment()
{
    static const QRegularExpression separators(u"[,\\s]+"_s);
    // A run of commas and blanks counts as one separator, so "a, b" gives two entries; skipping
    // empty parts also drops what a leading or trailing separator leaves.
    return qEnvironmentVariable("FENLARK_LOCAL_BACKEND_ORIGINS").split(separators, Qt::SkipEmptyParts);
}

// Opens no store and no port and makes no thread; that waits for start(). The tokens and functions
// made here outlive stop(), so a second start() uses the same ones.
LocalBackend::LocalBackend(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_functions(std::make_unique<FunctionTable>())
{
    // Done before the token authority is made, since it is given this folder. The permissions are
    // applied on each construction, not just when the folder is new.
    if (!m_options.dataFolder.isEmpty()) {
        QDir().mkpath(m_options.dataFolder);
        QFile::setPermissions(m_options.dataFolder, kOwnerOnlyFolder);
    }
    m_tokens = std::make_unique<TokenAuthority>(m_options.dataFolder);
    // The lambda holds its own share of the clock. Tokens and the server take seconds, while the
    // store takes milliseconds (see useClock()).
    if (m_options.clock)
        m_tokens->setClock([clock = m_options.clock] { return clock->nowSeconds(); });
    // The table is filled before any worker thread exists, so the server is handed a complete one.
    registerAuthFunctions(*m_functions, m_options.auth);
    registerHouseholdFunctions(*m_functions);
    registerAccountFunctions(*m_functions);
    registerReviewFunctions(*m_functions);
    registerDashboardFunctions(*m_functions);
    registerSavingsFunctions(*m_functions);
    registerDebtFunctions(*m_functions);
    registerInvestmentFunctions(*m_functions);
    registerBankConnectionFunctions(*m_functions);
    registerManualAccountFunctions(*m_functions);
    registerAssistantFunctions(*m_functions);
    registerSettingsFunctions(*m_functions);
    registerSupportFunctions(*m_functions);
    registerNotificationFunctions(*m_functions);
    registerTeamFunctions(*m_functions);
    registerLedgerFunctions(*m_functions);
    registerQuestionFunctions(*m_functions);
    registerTransactionEditFunctions(*m_functions);
    registerCategoryFunctions(*m_functions);
    registerBudgetFunctions(*m_functions);
    registerBalanceHistoryFunctions(*m_functions);
    registerRecurringFunctions(*m_functions);
    registerReviewRuleFunctions(*m_functions);
    // The review inbox's set-asides and series.
    registerAccrualFunctions(*m_functions);
    registerRecurringReviewFunctions(*m_functions);
    registerTransferMatchFunctions(*m_functions);
    registerAccountCheckFunctions(*m_functions);
    registerImportFunctions(*m_functions);
    registerInsightsFunctions(*m_functions);
    registerCashFlowIntelFunctions(*m_functions);
    registerMonthCloseFunctions(*m_functions);
    registerCloseReadinessFunctions(*m_functions);
}

// A QThread must not be destroyed while it runs, and the members have to go on the thread they
// were made on; stop() sees to both and does nothing if the backend is not running.
LocalBackend::~LocalBackend() { stop(); }

QString LocalBackend::databasePath() const
{
    return m_options.dataFolder.isEmpty() ? QString() : QDir(m_options.dataFolder).filePath(u"local-backend.db"_s);
}

QString LocalBackend::legacyDataFilePath() const
{
    return m_options.dataFolder.isEmpty() ? QString() : QDir(m_options.dataFolder).filePath(u"local-backend.json"_s);
}

// Returns once the worker has either finished starting or given up. On failure the reason goes to
// `error`, which may be null, and nothing is left running.
bool LocalBackend::start(quint16 port, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // m_thread doubles as the running flag: it is set just below and cleared by stop().
    if (m_thread)
        return fail(u"the local backend is running already"_s);
    // Checked before the thread is made, so there is nothing to take down yet.
    if (!m_tokens->isReady())
        return fail(m_tokens->error());
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(u"fenlark-localbackend"_s);
    // An object without behaviour of its own: calls invoked on it run on the thread it lives in,
    // which is how start() and stop() get work onto the worker.
    m_onThread = std::make_unique<QObject>();
    m_onThread->moveToThread(m_thread.get());
    m_thread->start();
    bool started = false;
    QString reason;
    if (m_options.handlesEventsWhileStarting) {
        // The worker sets it after `started` and `reason`, so once it reads true here, those two
        // plain variables can be read as well. The lambda may refer to these locals because this
        // function does not go on before then.
        std::atomic<bool> finished = false;
        QMetaObject::invokeMethod(m_onThread.get(), [&] {
            started = startOnThread(port, &reason);
            finished = true;
            // Wakes the waiting thread.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        // Input is held back, not dropped, so nobody can act in a window while the backend is half
        // started.
        constexpr QEventLoop::ProcessEventsFlags answerOnly =
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
        // WaitForMoreEvents sleeps until an event comes, so without the empty call posted above
        // the loop might not notice `finished`. That call goes to the application object, so this
        // way of waiting belongs on the application's thread.
        while (!finished)
            QCoreApplication::processEvents(answerOnly | QEventLoop::WaitForMoreEvents);
    } else {
        // Blocks until the lambda has run, which keeps the captured locals alive. Called from the
        // worker itself it would deadlock.
        QMetaObject::invokeMethod(m_onThread.get(), [&] { started = startOnThread(port, &reason); }, Qt::BlockingQueuedConnection);
    }
    // startOnThread() has dropped its own objects by now; stop() ends the thread and clears the
    // running flag.
    if (!started) {
        stop();
        return fail(reason);
    }
    qCInfo(lcLocalBackend) << "local backend at" << m_url.toString();
    return true;
}

int LocalBackend::unreadableRecords() const
{
    // Zero before a start and after stop(), when there is no store to ask.
    return m_store ? m_store->unreadableCount() : 0;
}

// Blocks until the worker has dropped everything and ended, so it must not be called from the
// worker. Calling it twice does no harm.
void LocalBackend::stop()
{
    if (!m_thread)
        return;
    // Made on the thread, so they go on it: sockets and timers belong to it.
    QMetaObject::invokeMethod(m_onThread.get(), [this] {
        // Users go before what they use: the runners and the link responder hold references to the
        // server and the store, and the server to the store, which therefore goes last. After a
        // failed start some are null already, and reset() does nothing.
        m_replies.reset();
        m_refileRuns.reset();
        m_bankBackfills.reset();
        m_linkResponder.reset();
        m_server.reset();
        m_store.reset();
    }, Qt::BlockingQueuedConnection);
    // The thread must have ended before m_onThread is deleted from here, as that object belongs to
    // it.
    m_thread->quit();
    m_thread->wait();
    m_onThread.reset();
    m_thread.reset();
    m_url.clear();
}

// Runs on the worker, so the sockets and timers made here belong to it. Each failure drops what
// was made so far, newest first, and leaves the reason in `error`, which is not null here.
bool LocalBackend::startOnThread(quint16 port, QString *error)
{
    auto store = openStore();
    if (!store) {
        *error = store.error();
        return false;
    }
    m_store = std::move(*store);
    // Set before the clean-up steps below, so damaged records that those meet are reported too.
    m_store->setUnreadableListener([this](int count) { Q_EMIT unreadableRecordsFound(count); });
    m_store->setShapesChecked(true);
    // An import the last run left unfinished is undone before anyone reads it.
    m_store->transact([&] {
        // Both steps share one transaction. The figures are filled in second, so they are worked
        // out without the rows of an unfinished import.
        recoverInterruptedImports(*m_store, *m_tokens);
        SealedMonths::keepMissingFigures(*m_store, qint64(m_store->clock()()));
        return true;
    });
    // Accounts whose grace period ended while the backend was stopped go before anyone connects.
    accountdeletion::deleteDue(*m_store, qint64(m_store->clock()()),
                               [&](const std::function<bool()> &work) {
                                   // `wanted` carries the work's own answer out of the
                                   // transaction. A step counts as done only if the work returned
                                   // true and the commit did not fail.
                                   bool wanted = true;
                                   const auto commit = m_store->transact([&] { return wanted = work(); });
                                   return wanted && !commit.failure;
                               });
    // A household made just now leaves a long log.
    m_store->checkpointIfDue();
    m_server = std::make_unique<LocalSyncServer>(*m_store, *m_tokens, *m_functions);
    // Origins and clock are set before listen(), so they hold for the first connection as well.
    m_server->setAllowedOrigins(m_options.allowedOrigins);
    if (m_options.clock)
        m_server->setClock([clock = m_options.clock] { return clock->nowSeconds(); });
    if (!m_server->listen(port)) {
        *error = u"cannot listen on 127.0.0.1"_s;
        m_server.reset();
        m_store.reset();
        return false;
    }
    // Takes the server by reference, so it is made after it and dropped before it.
    m_linkResponder = std::make_unique<LinkResponder>(*m_server, *m_store);
    if (!m_linkResponder->listen()) {
        *error = u"cannot listen on 127.0.0.1 for the bank-link page"_s;
        m_linkResponder.reset();
        m_server.reset();
        m_store.reset();
        return false;
    }
    // Set once both listeners are up, so a failed start leaves no address behind. The caller is
    // still waiting in start() and reads it afterwards.
    m_url = m_server->deploymentUrl();
    // The runners come after the last step that can fail, so the failure paths above need not drop
    // them.
    m_refileRuns = std::make_unique<RefileRunner>(*m_server, *m_store, *m_tokens, *m_functions);
    m_bankBackfills = std::make_unique<BankBackfillRunner>(*m_server, *m_store);
    m_replies = std::make_unique<ReplyScheduler>(*m_server, *m_store, *m_tokens);
    // Deals with accounts that fall due while the backend runs. These deletions go through the
    // server's writeAll(), where the ones at start, made before there was a server, used the store
    // directly.
    m_replies->alsoSweep([this](qint64 nowMs) {
        accountdeletion::deleteDue(*m_store, nowMs, [this](const std::function<bool()> &work) { return m_server->writeAll(work); });
    });
    // The start does not wait for this check: start() may return true and the damage signal still
    // come later.
    m_store->checkFileInBackground([this](std::optional<QString> problem) {
        if (problem)
            Q_EMIT dataFileDamageFound();
    });
    return true;
}

// Picks the source in a fixed order: a fixture file first, even if a data folder is set, then
// memory if there is no folder, then the database. A fixture is loaded without seeding.
Expected<std::unique_ptr<LocalDocumentStore>, QString> LocalBackend::openStore()
{
    if (!m_options.dataFile.isEmpty()) {
        auto root = readDataFile(m_options.dataFile);
        if (!root)
            return Unexpected(root.error());
        auto store = std::make_unique<LocalDocumentStore>();
        useClock(*store);
        QString error;
        if (!store->loadJson(*root, &error))
            return Unexpected(u"cannot load %1: %2"_s.arg(m_options.dataFile, error));
        return store;
    }
    if (m_options.dataFolder.isEmpty()) {
        auto store = std::make_unique<LocalDocumentStore>();
        useClock(*store);
        store->transact([&] { return seed(*store); });
        return store;
    }
    const QString legacyPath = legacyDataFilePath();
    const bool haveLegacy = QFileInfo::exists(legacyPath);
    // The old data file is read before the database is made, so a file that cannot be taken
    // leaves nothing behind.
    std::optional<QJsonObject> legacy;
    // With a database present the old file is not read yet, since only the opened store can tell
    // whether it was ever filled.
    if (haveLegacy && !QFileInfo::exists(databasePath())) {
        auto root = readDataFile(legacyPath);
        if (!root)
            return Unexpected(root.error());
        legacy = std::move(*root);
    }
    // Asked before open(), which creates the file; afterwards the answer would be no in any case.
    const bool newDatabase = !QFileInfo::exists(databasePath());
    LocalDocumentStore::OpenOptions open;
    open.vfs = m_options.sqliteVfs;
    // Emitted from inside open(), so while start() is still waiting.
    open.upgradeProgress = [this](int percent) { Q_EMIT dataUpgradeProgressed(percent); };
    auto opened = LocalDocumentStore::open(databasePath(), open);
    if (!opened)
        return Unexpected(opened.error());
    LocalDocumentStore &store = **opened;
    useClock(store);
    // A filled database wins over the old file, so an import cannot overwrite newer data.
    if (store.isInitialized()) {
        if (haveLegacy)
            qCInfo(lcLocalBackend) << "the database is used;" << legacyPath << "beside it is left as it is";
        return opened;
    }
    if (haveLegacy && !legacy) {
        // A database that was made but never filled: its import starts again.
        auto root = readDataFile(legacyPath);
        if (!root)
            return Unexpected(root.error());
        legacy = std::move(*root);
    }
    QString error;
    // An import replaces seeding: with an old file at hand no demo household is made, whatever the
    // options say.
    const bool filled = store.initialize([&] { return legacy ? store.loadJson(*legacy, &error) : seed(store); }, &error);
    if (!filled) {
        // A file made just now and never filled goes again: left empty, the next start would
        // take it for one whose data was lost.
        if (newDatabase) {
            // The store is closed first, so that SQLite has let go of the files. The empty suffix
            // is the database itself, the other two its write-ahead log and shared memory. A
            // database that was there before this start is kept.
            opened->reset();
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(databasePath() + QLatin1String(suffix));
        }
        return Unexpected(error);
    }
    // Renamed only after the fill succeeded. Should the run end between the two, the next start
    // finds a filled database and leaves the file alone.
    if (legacy)
        keepImported(legacyPath);
    return opened;
}

// Before anything is written: the demo household is dated and stamped by it.
void LocalBackend::useClock(LocalDocumentStore &store) const
{
    // Without a clock in the options the store keeps the one it has.
    if (m_options.clock)
        store.setClock([clock = m_options.clock] { return double(clock->nowMs()); });
}

bool LocalBackend::seed(LocalDocumentStore &store) const
{
    // Size, years and the assistant's options matter only here; without the demo the store gets no
    // documents from this method.
    if (m_options.seedDemo) {
        DemoHouseholdGenerator::Options demo;
        demo.size = m_options.demoSize;
        demo.years = m_options.demoYears;
        // In the zone the functions read their today in.
        demo.now = QDateTime::fromMSecsSinceEpoch(qint64(store.clock()()));
        // Taken from the same instant as `now`, so the two cannot fall on different days around
        // midnight.
        demo.today = demo.now.date();
        demo.assistant = m_options.demoAssistant;
        DemoHouseholdGenerator::generate(store, demo);
    }
    // Fresh data: users signed up here must not get the ids of users of an earlier, wiped
    // backend, since the app keys its bootstrap flag and offline snapshots by them.
    store.skipIds(QRandomGenerator::system()->bounded(quint32(1'000'000'000)));
    return true;
}

} // namespace fenlark::localbackend
