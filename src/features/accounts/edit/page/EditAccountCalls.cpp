/*
 * Builds the edit form's calls as closures over the backend session. Each closure holds a guarded
 * pointer and checks it at the moment of the call, then either goes through a freshly made
 * AccountLedgerWrites or returns a publisher that fails. The caller thus gets an ordinary failure
 * to show and needs no check of its own.
 */
#include "features/accounts/edit/page/EditAccountCalls.h"

#include "backend/facade/BackendSession.h"
#include "features/accounts/store/AccountLedgerWrites.h"
#include "features/accounts/rules/AccountsText.h"
#include "platform/reactive/Factories.h"

#include <QPointer>

namespace fenlark::accounts {

namespace {

// T is the result type of the call it stands in for, so that both arms of each conditional below
// yield the same publisher type.
template<class T>
rx::Publisher<T, realtime::ClientError> gone()
{
    // The facade went with the session; the form shows this sentence.
    return rx::fail<T>(realtime::ClientError::internalError(AccountsTr::tr("The session has ended.").toStdString()));
}

} // namespace

EditAccountCalls EditAccountCalls::over(backend::BackendSession *facade, household::HouseholdWrites writes)
{
    // QPointer turns null when the session is destroyed, so closures that outlive it see that
    // instead of a dangling pointer.
    QPointer<backend::BackendSession> held(facade);
    EditAccountCalls calls;
    calls.updateAccount = [held, writes](const backend::AccountUpdate &update) {
        return held ? AccountLedgerWrites(held, writes).updateAccount(update) : gone<std::string>();
    };
    calls.importLoanHistory = [held, writes](const std::string &accountId, const std::string &csv) {
        return held ? AccountLedgerWrites(held, writes).importLoanBalanceHistory(accountId, csv) : gone<double>();
    };
    calls.importValueHistory = [held, writes](const std::string &accountId, const std::string &csv) {
        return held ? AccountLedgerWrites(held, writes).importAccountValueHistory(accountId, csv) : gone<double>();
    };
    return calls;
}

} // namespace fenlark::accounts
