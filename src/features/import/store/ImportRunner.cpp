/*
 * Sends a preview's rows to the backend as a chain of calls: one opens the session, then each
 * batch goes out after the reply to the one before, until all rows are sent. Each next call of a
 * run starts from the event loop and not inside the reply that leads to it, because they all keep
 * their subscription in the same member. A failed account call ends the run at once, while a
 * failed transaction batch is followed by a rollback of the session. However a run ends, it does
 * so through one method that clears the running state and tells the outcome.
 */
#include "ImportRunner.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerCalls.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/RecordTypeCodec.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace fenlark::records {
FENLARK_RECORD_TYPE(fenlark::imports::ImportMutationResult)
}

namespace fenlark::imports {

using backend::BackendArgs;
using realtime::ClientError;

namespace {

struct RunnerTr
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::imports::ImportRunner)
};

// The rows of one call, each with its line in the file when the preview knows it, so that the
// backend names a refused row as the person finds it.
template<class Row, class Arguments>
std::string rowList(const std::vector<Row> &rows, const std::vector<std::int64_t> &lines, std::size_t first, std::size_t count,
                    Arguments arguments)
{
    std::string json = "[";
    for (std::size_t i = first; i < first + count; ++i) {
        if (i > first)
            json += ',';
        BackendArgs row = arguments(rows[i]);
        // The lines are indexed like the whole row list, not like the batch: in a batch starting
        // at 2,000 the first row takes lines[2000]. A row past the end of the lines is sent
        // without one.
        if (i < lines.size())
            row.set("line", double(lines[i]));
        json += row.toJson();
    }
    json += ']';
    return json;
}

// A failed call reads through the one mapping: a refusal's code, never the raw failure.
QString runFailureText(const realtime::ClientError &error)
{
    return QString::fromStdString(
        backend::userFacingErrorMessage(error, RunnerTr::tr("The import couldn't finish. Try again.").toStdString()));
}

} // namespace

BackendArgs importAccountArguments(const ImportAccountRow &row)
{
    return BackendArgs()
        .set("name", row.name)
        .set("type", row.type)
        .set("issuer", row.issuer)
        .set("last4", row.last4)
        .set("openingBalance", row.openingBalance)
        .setIfGiven("creditLimit", row.creditLimit);
}

BackendArgs importTransactionArguments(const ImportTransactionRow &row)
{
    return BackendArgs()
        .set("date", row.date)
        .set("account", row.account)
        .set("type", row.type)
        .set("amount", row.amount)
        .set("category", row.category)
        .set("description", row.description)
        .setIfGiven("note", row.note)
        .setIfGiven("transferAccount", row.transferAccount);
}

// The session is held by reference, so it must outlive this object.
ImportRunner::ImportRunner(backend::BackendSession &facade, household::HouseholdWrites writes, QObject *parent)
    : QObject(parent)
    , m_facade(facade)
    , m_writes(std::move(writes))
{
}

ImportRunner::~ImportRunner() = default;

rx::Publisher<records::ImportRollbackResult, realtime::ClientError> ImportRunner::rollbackImport(const std::string &importId) const
{
    // The gate is asked here because the call below is made from the session alone and does not
    // pass through the writes. A refusal comes back as a failed publisher, so the caller handles
    // it like any other failure.
    if (const std::optional<realtime::ClientError> refused = m_writes.refusal())
        return rx::fail<records::ImportRollbackResult>(*refused);
    return backend::LedgerCalls(m_facade).rollbackImport(importId);
}

QString ImportRunner::completedMessage(std::int64_t successCount, std::int64_t failedCount)
{
    // The counts fill the markers in order: 12 and 3 give "Imported 12 rows. 3 failed."
    return RunnerTr::tr("Imported %1 rows. %2 failed.").arg(successCount).arg(failedCount);
}

QString ImportRunner::partlyImportedMessage(const QString &batchError)
{
    return RunnerTr::tr("%1 Some rows may have been imported; the import is listed in Import History, where you can roll it back.")
        .arg(batchError);
}

// Counts the list that is sent for the current kind, which is what the batches go by; the total
// told to the backend when the session opens is the preview's own figure.
std::size_t ImportRunner::rowCount() const
{
    return m_kind == ImportKind::Accounts ? m_preview.accounts.size() : m_preview.transactions.size();
}

bool ImportRunner::run(ImportKind kind, const QString &fileName, const ImportPreview &preview)
{
    if (m_running)
        return false;
    // The flag, the copied preview and the counters are all set before the signal, so a handler
    // sees the new run and not remains of the last. The copy also lets the caller change or drop
    // its preview while the run goes on.
    m_running = true;
    m_kind = kind;
    m_preview = preview;
    m_importId.clear();
    m_sent = 0;
    m_succeeded = 0;
    m_failed = 0;
    Q_EMIT runningChanged();

    const BackendArgs session = BackendArgs()
                                    .set("importType", std::string(importKindName(kind)))
                                    .set("fileName", fileName.toStdString())
                                    .set("totalRows", double(preview.totalRows));
    // The subscription must be kept for as long as the reply is awaited. The queued step is tied
    // to this object, so Qt drops it if the object is destroyed first.
    m_call = m_writes.mutation<std::string>(m_facade, "imports:createImportSession", session)
                 .subscribe(
                     [this](std::string importId) {
                         m_importId = std::move(importId);
                         // The next call starts outside this subscription's own delivery.
                         QMetaObject::invokeMethod(this, &ImportRunner::sendBatch, Qt::QueuedConnection);
                     },
                     [this](rx::Completion<ClientError> completion) {
                         // Nothing was sent under a session that was never opened.
                         if (completion.isFailure())
                             finish({false, runFailureText(completion.error())});
                     });
    return true;
}

// Sends the next batch or, when no rows are left, ends the run. For 4,500 transactions it sends
// 2,000, 2,000 and 500: the first two carry "more", since 2,000 and 4,000 are below the total, the
// third does not, and the fourth pass finishes. A preview without rows finishes on the first pass,
// with no batch sent.
void ImportRunner::sendBatch()
{
    const std::size_t total = rowCount();
    if (m_sent >= total && (m_sent > 0 || total == 0)) {
        finish({true, completedMessage(m_succeeded, m_failed)});
        return;
    }
    // An account file is never split: the backend cannot roll accounts back, so they go in one
    // call that stands or falls whole.
    const std::size_t count = m_kind == ImportKind::Accounts ? total : std::min(kBatchRows, total - m_sent);
    const bool accounts = m_kind == ImportKind::Accounts;
    BackendArgs args = BackendArgs()
                           .set("importId", m_importId)
                           .setRaw(accounts ? "accounts" : "transactions",
                                   accounts ? rowList(m_preview.accounts, m_preview.lines, m_sent, count, importAccountArguments)
                                            : rowList(m_preview.transactions, m_preview.lines, m_sent, count,
                                                      importTransactionArguments));
    // Until its last batch the session is unfinished; one that never gets it is rolled back.
    if (m_sent + count < total)
        args.set("more", true);
    m_call = m_writes.mutation<ImportMutationResult>(m_facade, accounts ? "imports:importAccounts" : "imports:importTransactions", args)
                 .subscribe(
                     [this, count](ImportMutationResult result) {
                         // Moves on by the rows sent, not by those stored: a reply of 1,990 stored
                         // and 10 failed still advances 2,000, so rows the backend turned down are
                         // counted but not sent again.
                         m_sent += count;
                         m_succeeded += result.successCount;
                         m_failed += result.failedCount;
                         QMetaObject::invokeMethod(this, &ImportRunner::sendBatch, Qt::QueuedConnection);
                     },
                     [this](rx::Completion<ClientError> completion) {
                         // The rollback call replaces this subscription, so it starts after it.
                         if (completion.isFailure())
                             QMetaObject::invokeMethod(
                                 this, [this, error = completion.error()] { fail(error); }, Qt::QueuedConnection);
                     });
}

void ImportRunner::fail(const ClientError &error)
{
    // Worked out first and carried through the rollback, so the person reads why the batch failed.
    // A rollback that fails too only adds the hint about Import History to it.
    const QString batchError = runFailureText(error);
    // An account call is one transaction on the backend: a failed one left nothing behind.
    if (m_kind == ImportKind::Accounts) {
        finish({false, batchError});
        return;
    }
    // Even a first batch may have been stored before its reply was lost.
    m_call = m_writes.mutation<records::ImportRollbackResult>(m_facade, "imports:rollbackImport", BackendArgs().set("importId", m_importId))
                 .subscribe(
                     [this, batchError](records::ImportRollbackResult) {
                         QMetaObject::invokeMethod(
                             this, [this, batchError] { finish({false, batchError}); }, Qt::QueuedConnection);
                     },
                     [this, batchError](rx::Completion<ClientError> completion) {
                         // A normal completion needs nothing here, because the value handler above
                         // sees to the end of the run.
                         if (completion.isFailure())
                             finish({false, partlyImportedMessage(batchError)});
                     });
}

void ImportRunner::finish(ImportRunOutcome outcome)
{
    // Makes a second call harmless, so a run is told as finished only once.
    if (!m_running)
        return;
    // The state is cleared and the rows are released before the signals, so a handler of the
    // finished signal can start the next run straight away. The outcome is this call's own copy,
    // which such a run cannot change.
    m_running = false;
    m_preview = {};
    Q_EMIT runningChanged();
    Q_EMIT finished(outcome);
}

} // namespace fenlark::imports
