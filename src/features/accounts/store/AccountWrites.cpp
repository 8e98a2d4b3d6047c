#include "features/accounts/store/AccountWrites.h"

#include <utility>

namespace fenlark::accounts {

AccountWrites::AccountWrites(backend::BackendCalls *backend, household::HouseholdWrites writes)
    : m_backend(backend)
    , m_writes(std::move(writes))
{
}

backend::DecodedStream<std::string, realtime::ClientError> AccountWrites::addAccount(backend::BackendArgs account) const
{
    if (!m_backend)
        return backend::DecodedStream<std::string, ClientError>(rx::fail<records::AnyValue>(household::HouseholdWrites::noBackend()));
    return m_writes.mutation<std::string>(*m_backend, "accounts:addAccount", std::move(account));
}

rx::Publisher<std::string, realtime::ClientError> AccountWrites::finalizeAccountSetup(const std::string &itemId, std::string decisions) const
{
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.action(*m_backend, "plaid:finalizeAccountSetup",
                           backend::BackendArgs().set("itemId", itemId).setRaw("decisions", std::move(decisions)));
}

rx::Publisher<std::string, realtime::ClientError> AccountWrites::unlinkConnection(const std::string &itemId) const
{
    if (!m_backend)
        return rx::fail<std::string>(household::HouseholdWrites::noBackend());
    return m_writes.action(*m_backend, "plaid:unlinkConnection", backend::BackendArgs().set("itemId", itemId));
}

} // namespace fenlark::accounts
