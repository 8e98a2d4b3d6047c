/*
 * Turns the accounts page's edits into backend calls. Three of them check that the backend still
 * exists and pass through the stored household writes, which hold the gate. The category change
 * goes through the session instead, so it asks the gate itself before sending. Failures, a missing
 * backend included, arrive through the returned stream and not as a return code.
 */
#include "features/accounts/store/AccountWrites.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerEdits.h"

#include <utility>

namespace fenlark::accounts {

AccountWrites::AccountWrites(backend::BackendCalls *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

backend::DecodedStream<std::string, realtime::ClientError> AccountWrites::addAccount(backend::BackendArgs account) const
{
    // The failure is made as a raw AnyValue stream and wrapped, because callers expect the same
    // decoded type as from a real call.
    if (!m_backend)
        return backend::DecodedStream<std::string, ClientError>(rx::fail<records::AnyValue>(household::HouseholdWrites::noBackend()));
    return m_writes.mutation<std::string>(*m_backend, "accounts:addAccount", std::move(account));
}

rx::Publisher<std::string, realtime::ClientError> AccountWrites::finalizeAccountSetup(const std::string &itemId, std::string decisions) const
{
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    // `decisions` goes in as ready JSON text and is not checked here, so the caller must pass a
    // well-formed array.
    return m_writes.action(*m_backend, "plaid:finalizeAccountSetup",
                           backend::BackendArgs().set("itemId", itemId).setRaw("decisions", std::move(decisions)));
}

rx::Publisher<std::string, realtime::ClientError> AccountWrites::unlinkConnection(const std::string &itemId) const
{
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.action(*m_backend, "plaid:unlinkConnection", backend::BackendArgs().set("itemId", itemId));
}

rx::Publisher<std::string, realtime::ClientError> AccountWrites::changeCategory(backend::BackendSession *session,
                                                                               const household::HouseholdWrites &writes,
                                                                               const std::string &transactionId,
                                                                               const std::string &categoryId)
{
    if (!session)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    // updateTransaction is not handed `writes`, so without this check a refused member's edit
    // would be sent.
    if (const std::optional<ClientError> refused = writes.refusal())
        return rx::fail<std::string>(*refused);
    // Only the row's id and its category are set; the edit's other fields keep their defaults.
    backend::TransactionEdit edit;
    edit.transactionId = transactionId;
    edit.categoryId = categoryId;
    return session->updateTransaction(std::move(edit));
}

} // namespace fenlark::accounts
