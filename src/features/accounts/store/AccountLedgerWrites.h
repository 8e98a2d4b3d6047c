#pragma once

#include "features/household/exports/HouseholdWrites.h"

#include <QPointer>

#include <string>

namespace fenlark::backend {
class BackendSession;
struct AccountUpdate;
} // namespace fenlark::backend

namespace fenlark::accounts {

// The account writes the session's ledger calls carry: removing an account with its history,
// ending its sync, the edit form's save and its history imports. Each asks the household's gate
// first, so a member who may only look sends none. Without a backend each fails at once.
class AccountLedgerWrites
{
public:
    using ClientError = realtime::ClientError;

    AccountLedgerWrites(backend::BackendSession *session, household::HouseholdWrites writes);

    rx::Publisher<std::string, ClientError> deleteAccountAndHistory(const std::string &accountId) const;
    rx::Publisher<std::string, ClientError> unlinkAccountSync(const std::string &accountId) const;
    rx::Publisher<std::string, ClientError> updateAccount(const backend::AccountUpdate &update) const;
    // How many rows the backend imported.
    rx::Publisher<double, ClientError> importLoanBalanceHistory(const std::string &accountId, const std::string &csv) const;
    rx::Publisher<double, ClientError> importAccountValueHistory(const std::string &accountId, const std::string &csv) const;

private:
    std::optional<ClientError> refusal() const;

    QPointer<backend::BackendSession> m_session;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::accounts
