#pragma once

#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <string>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::accounts {

// The accounts page's writes of its own: a manual account, a bank link's accounts set up, a bank
// connection let go, and a row's category from an account's panel. Each goes through the household's gate, so a member who may only look
// sends none. Without a backend each fails at once. Main thread only.
class AccountWrites
{
public:
    using ClientError = realtime::ClientError;

    AccountWrites(backend::BackendCalls *backend, household::HouseholdWrites writes);

    // The new account's id.
    backend::DecodedStream<std::string, ClientError> addAccount(backend::BackendArgs account) const;
    // `decisions`: the JSON array of {externalAccountId, linkToAccountId?} for the link's accounts.
    rx::Publisher<std::string, ClientError> finalizeAccountSetup(const std::string &itemId, std::string decisions) const;
    rx::Publisher<std::string, ClientError> unlinkConnection(const std::string &itemId) const;
    // Through the session, which patches every loaded copy of the row once it is accepted.
    static rx::Publisher<std::string, ClientError> changeCategory(backend::BackendSession *session, const household::HouseholdWrites &writes,
                                                                  const std::string &transactionId, const std::string &categoryId);

private:
    QPointer<backend::BackendCalls> m_backend;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::accounts
