#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/RecordFields.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportSourceFormat.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {
struct ImportRollbackResult;
}

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::imports {

// The reply of "imports:importAccounts" and "imports:importTransactions".
struct ImportMutationResult
{
    std::int64_t successCount = 0;
    std::int64_t failedCount = 0;
    std::vector<records::Text> errors;

    template<class R = ImportMutationResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("successCount", &R::successCount), required("failedCount", &R::failedCount),
                         required("errors", &R::errors));
    }
};

// The argument map of one row; an absent optional value is left out.
backend::BackendArgs importAccountArguments(const ImportAccountRow &row);
backend::BackendArgs importTransactionArguments(const ImportTransactionRow &row);

// How a run ended: the text of the "Import Complete" alert, or of the "Unable to Import" one.
struct ImportRunOutcome
{
    bool succeeded = false;
    QString message;

    bool operator==(const ImportRunOutcome &) const = default;
};

// Sends a preview's valid rows to the backend under one import session, in batches the backend
// accepts (a reply that goes missing then costs one batch, not the file). A failed batch rolls
// the session back before the failure is told, so a file goes in whole or not at all.
class ImportRunner : public QObject
{
    Q_OBJECT

public:
    // The backend takes at most this many rows a call; an account file, capped at this count,
    // always goes in one call.
    static constexpr std::size_t kBatchRows = 2'000;

    ImportRunner(backend::BackendSession &facade, household::HouseholdWrites writes, QObject *parent = nullptr);
    ~ImportRunner() override;

    bool isRunning() const { return m_running; }
    // Starts a run; false (and nothing sent) while one is running.
    bool run(ImportKind kind, const QString &fileName, const ImportPreview &preview);
    // A past import's rows taken out again, through the household's gate.
    rx::Publisher<records::ImportRollbackResult, realtime::ClientError> rollbackImport(const std::string &importId) const;

    static QString completedMessage(std::int64_t successCount, std::int64_t failedCount);
    // A failed batch whose session could not be rolled back either.
    static QString partlyImportedMessage(const QString &batchError);

Q_SIGNALS:
    void runningChanged();
    void finished(const fenlark::imports::ImportRunOutcome &outcome);

private:
    void sendBatch();
    void fail(const realtime::ClientError &error);
    void finish(ImportRunOutcome outcome);
    std::size_t rowCount() const;

    backend::BackendSession &m_facade;
    household::HouseholdWrites m_writes;
    bool m_running = false;
    ImportKind m_kind = ImportKind::Accounts;
    ImportPreview m_preview;
    std::string m_importId;
    std::size_t m_sent = 0;
    std::int64_t m_succeeded = 0;
    std::int64_t m_failed = 0;
    rx::Cancellable m_call;
};

} // namespace fenlark::imports
