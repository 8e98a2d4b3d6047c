#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <optional>
#include <string>

namespace fenlark::backend {
class BackendSession;
struct TransactionEdit;
}

namespace fenlark::records {
struct RecurringCreateFromTransactionResult;
struct RecurringLinkTransactionResult;
}

namespace fenlark::transactionforms {

// The writes of the transaction forms: a new transaction, an edit's or a transfer's save, a
// deletion, a series linked or made from the row, marking, pairing and unmarking a transfer, a tip,
// an investment row counted in the budget and a new category. Each goes through the
// household's gate, so a member who may only look sends none. Without a backend each fails at
// once. Main thread only.
class TransactionFormWrites
{
public:
    using ClientError = realtime::ClientError;
    using Write = rx::Publisher<std::string, ClientError>;

    explicit TransactionFormWrites(backend::BackendSession *backend, household::HouseholdWrites writes = {});

    Write addTransaction(backend::BackendArgs args) const;
    // The session's own commands, which patch its loaded copies of the row once accepted.
    Write updateTransaction(backend::TransactionEdit edit) const;
    Write deleteTransaction(const std::string &transactionId) const;
    rx::Publisher<records::RecurringLinkTransactionResult, ClientError> linkToSeries(const std::string &transactionId,
                                                                                      const std::string &seriesId) const;
    rx::Publisher<records::RecurringCreateFromTransactionResult, ClientError>
    createSeries(const std::string &transactionId, const std::string &kind, const std::string &cadence) const;
    Write updateTransfer(backend::BackendArgs args) const;
    Write markAsTransfer(const std::string &transactionId) const;
    Write unmarkTransfer(const std::string &transactionId) const;
    Write linkTransferToAccount(backend::BackendArgs args) const;
    // None removes the tip.
    Write setTip(const std::string &transactionId, std::optional<double> amount) const;
    Write countInBudget(const std::string &transactionId) const;
    // The new category's id.
    Write addCategory(const std::string &name, const std::string &type, const std::optional<std::string> &categoryGroupId,
                      const std::optional<std::string> &color, const std::optional<std::string> &icon) const;

private:
    // Why a write may not go now: no backend, or a member who may only look.
    std::optional<ClientError> refusal() const;
    Write send(const char *name, backend::BackendArgs args) const;

    QPointer<backend::BackendSession> m_backend;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::transactionforms
