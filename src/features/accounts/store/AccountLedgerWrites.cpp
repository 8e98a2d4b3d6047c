/*
 * Puts one check in front of every ledger write on an account: refusal() is asked first, and a
 * refused write comes back as a publisher that fails with that error, so callers handle it like a
 * failure of the call itself. Otherwise the write goes to LedgerCalls over the session.
 */
#include "features/accounts/store/AccountLedgerWrites.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerCalls.h"

#include <utility>

namespace fenlark::accounts {

AccountLedgerWrites::AccountLedgerWrites(backend::BackendSession *session, household::HouseholdWrites writes)
    : m_session(session)
    , m_writes(std::move(writes))
{
}

std::optional<realtime::ClientError> AccountLedgerWrites::refusal() const
{
    // The session is checked before the household's gate. The writes below dereference m_session
    // without a check of their own, relying on this returning an error when it is null.
    if (!m_session)
        return household::HouseholdWrites::noBackend();
    return m_writes.refusal();
}

rx::Publisher<std::string, realtime::ClientError> AccountLedgerWrites::deleteAccountAndHistory(const std::string &accountId) const
{
    // Asked anew on each call and when the method is called, not when the publisher is subscribed.
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return backend::LedgerCalls(*m_session).deleteAccountAndHistory(accountId);
}

rx::Publisher<std::string, realtime::ClientError> AccountLedgerWrites::unlinkAccountSync(const std::string &accountId) const
{
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return backend::LedgerCalls(*m_session).unlinkAccountSync(accountId);
}

rx::Publisher<std::string, realtime::ClientError> AccountLedgerWrites::updateAccount(const backend::AccountUpdate &update) const
{
    if (const auto failure = refusal())
        return rx::fail<std::string>(*failure);
    return backend::LedgerCalls(*m_session).updateAccount(update);
}

rx::Publisher<double, realtime::ClientError> AccountLedgerWrites::importLoanBalanceHistory(const std::string &accountId,
                                                                                         const std::string &csv) const
{
    // The failed publisher must carry the same value type as the real one, here a double where the
    // writes above give a string.
    if (const auto failure = refusal())
        return rx::fail<double>(*failure);
    return backend::LedgerCalls(*m_session).importLoanBalanceHistory(accountId, csv);
}

rx::Publisher<double, realtime::ClientError> AccountLedgerWrites::importAccountValueHistory(const std::string &accountId,
                                                                                          const std::string &csv) const
{
    if (const auto failure = refusal())
        return rx::fail<double>(*failure);
    return backend::LedgerCalls(*m_session).importAccountValueHistory(accountId, csv);
}

} // namespace fenlark::accounts
