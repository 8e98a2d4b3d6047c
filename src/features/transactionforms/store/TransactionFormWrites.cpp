/*
 * Sends the forms' changes to the backend and hands back a publisher with the outcome. Writes take
 * one of two paths. Those with a command on the session or its ledger calls ask refusal() first
 * and then call it; the others go by name through send(), which passes them to the household's
 * writes. On both paths a missing backend comes back as a failed publisher, so callers handle it
 * like any other failed write.
 */
#include "features/transactionforms/store/TransactionFormWrites.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerCalls.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "platform/reactive/Factories.h"

#include <utility>

namespace fenlark::transactionforms {

// The session is not owned. It is held through a QPointer, which turns null when the session is
// destroyed, so each write has to test it again.
TransactionFormWrites::TransactionFormWrites(backend::BackendSession *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

TransactionFormWrites::Write TransactionFormWrites::addTransaction(backend::BackendArgs args) const
{
    return send("transactions:addTransaction", std::move(args));
}

TransactionFormWrites::Write TransactionFormWrites::updateTransaction(backend::TransactionEdit edit) const
{
    // Asked when the method is called, not when the publisher is subscribed to. The check also has
    // to come before the pointer is used below.
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return m_backend->updateTransaction(std::move(edit));
}

TransactionFormWrites::Write TransactionFormWrites::deleteTransaction(const std::string &transactionId) const
{
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return m_backend->deleteTransaction(transactionId);
}

rx::Publisher<records::RecurringLinkTransactionResult, realtime::ClientError>
TransactionFormWrites::linkToSeries(const std::string &transactionId, const std::string &seriesId) const
{
    // The failed publisher has to carry this method's own result type, so the check is repeated in
    // each method rather than shared.
    if (const auto failure = refusal())
        return rx::fail<records::RecurringLinkTransactionResult>(*failure);
    return m_backend->linkTransactionToSeries(transactionId, seriesId);
}

rx::Publisher<records::RecurringCreateFromTransactionResult, realtime::ClientError>
TransactionFormWrites::createSeries(const std::string &transactionId, const std::string &kind, const std::string &cadence) const
{
    if (const auto failure = refusal())
        return rx::fail<records::RecurringCreateFromTransactionResult>(*failure);
    return m_backend->createSeriesFromTransaction(transactionId, kind, cadence);
}

TransactionFormWrites::Write TransactionFormWrites::addCategory(const std::string &name, const std::string &type,
                                                              const std::optional<std::string> &categoryGroupId,
                                                              const std::optional<std::string> &color,
                                                              const std::optional<std::string> &icon) const
{
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    // The calls object is a temporary made from the session; dereferencing the pointer relies on
    // the check above having ruled out null.
    return backend::LedgerCalls(*m_backend).addCategory(name, type, categoryGroupId, color, icon);
}

std::optional<realtime::ClientError> TransactionFormWrites::refusal() const
{
    // The backend comes first, so when it is missing that is the reason given, whatever the member
    // may do. An empty result means the write may go.
    if (!m_backend)
        return household::HouseholdWrites::noBackend();
    return m_writes.refusal();
}

TransactionFormWrites::Write TransactionFormWrites::updateTransfer(backend::BackendArgs args) const
{
    // The name has to match the backend's function exactly; it is a plain string that the compiler
    // can't check.
    return send("transactions:updateTransferTransaction", std::move(args));
}

TransactionFormWrites::Write TransactionFormWrites::markAsTransfer(const std::string &transactionId) const
{
    return send("transferMatch:markAsTransfer", backend::BackendArgs().set("transactionId", transactionId));
}

TransactionFormWrites::Write TransactionFormWrites::unmarkTransfer(const std::string &transactionId) const
{
    return send("transferMatch:unmarkTransfer", backend::BackendArgs().set("transactionId", transactionId));
}

TransactionFormWrites::Write TransactionFormWrites::linkTransferToAccount(backend::BackendArgs args) const
{
    return send("transferMatch:linkTransferToAccount", std::move(args));
}

TransactionFormWrites::Write TransactionFormWrites::setTip(const std::string &transactionId, std::optional<double> amount) const
{
    // The test is for presence, not value: an amount of 0 is sent as the number 0, and only an
    // absent one becomes null. The key itself is sent in both cases.
    backend::BackendArgs args;
    args.set("transactionId", transactionId);
    // A removal sends the key with null.
    if (amount)
        args.set("amount", *amount);
    else
        args.setNull("amount");
    return send("transactionTips:set", std::move(args));
}

TransactionFormWrites::Write TransactionFormWrites::countInBudget(const std::string &transactionId) const
{
    return send("investmentActivity:countInBudget", backend::BackendArgs().set("transactionId", transactionId));
}

TransactionFormWrites::Write TransactionFormWrites::send(const char *name, backend::BackendArgs args) const
{
    // Only the backend is tested here, because the next call dereferences it; the member's rights
    // are left to the household's mutation().
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.mutation(*backend::callsOf(m_backend.data()), name, std::move(args));
}

} // namespace fenlark::transactionforms
