#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/ReconciliationDetail.h"
#include "features/household/exports/HouseholdWrites.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

namespace fenlark::monthclose {

// An account's month close over the session's calls: the reconciliation and the bank check of a
// month, live, and the writes that start, correct, mark and close it. The writes go through the
// household's gate, so a member who may only look sends none. Main thread only.
class MonthCloseStore : public QObject
{
    Q_OBJECT

public:
    using ClientError = realtime::ClientError;
    using Write = rx::Publisher<std::string, ClientError>;

    struct Dependencies
    {
        backend::BackendCalls *calls = nullptr;
        household::HouseholdWrites writes = {};
    };

    explicit MonthCloseStore(Dependencies dependencies, QObject *parent = nullptr);

    bool hasBackend() const { return !m_calls.isNull(); }

    // Both need a backend (`hasBackend`).
    backend::DecodedStream<std::optional<records::ReconciliationDetail>, ClientError> reconciliation(const std::string &accountId,
                                                                                                     const std::string &month);
    backend::DecodedStream<std::optional<records::AutomaticBankCheck>, ClientError>
    bankCheck(const std::string &accountId, const std::string &month, const std::string &today);

    // Without a statement balance the bank's month end stands for it.
    Write startReconciliation(const std::string &accountId, const std::string &month, std::optional<double> statementEndBalance);
    Write updateStatementBalance(const std::string &reconciliationId, double statementEndBalance);
    Write setTransactionCleared(const std::string &transactionId, bool cleared);
    Write closeReconciliation(const std::string &reconciliationId);
    // A closed month that changed since takes its figures as they stand now.
    Write closeAgain(const std::string &month);

private:
    Write send(const char *name, backend::BackendArgs args);

    QPointer<backend::BackendCalls> m_calls;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::monthclose
