#pragma once

#include "backend/records/AccountTrustState.h"
#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "features/accounts/edit/page/EditAccountCalls.h"
#include "shell/SlideOverRoute.h"

#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::accounts {
class AccountValuesStore;
}

namespace fenlark::accounts::detail {

// The world as the account detail screen uses it: the facade's accounts, trust states,
// categories and account detail loads, the household's check mode, open questions and access,
// the account's recorded values and the screen's writes. One adapter implements it over the
// facade; tests fake it. Main thread only. The adapter tells the screen when any data changed.
class AccountDetailServices
{
public:
    virtual ~AccountDetailServices() = default;

    virtual const std::vector<records::BudgetAccount> &accounts() const = 0;
    virtual const std::map<std::string, records::AccountTrustState> &trust() const = 0;
    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual bool isOffline() const = 0;
    // Whether the household checks its accounts itself; none until the backend said.
    virtual std::optional<bool> checksAutomatically() const = 0;
    virtual const std::set<std::string> &openQuestionIds() const = 0;
    virtual bool isReadOnly() const = 0;
    // Today as a day key ("yyyy-MM-dd"), and now, read afresh each time.
    virtual std::string todayKey() const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;

    // The account's detail loads: its first page and trend while shown, more pages on demand.
    virtual void present(const std::string &accountId) = 0;
    virtual void dismiss(const std::string &accountId) = 0;
    virtual void setTrendRange(const QString &range, const std::string &accountId) = 0;
    virtual void loadMoreTransactions(const std::string &accountId, const std::optional<std::string> &visibleTransactionId) = 0;

    // The account's recorded values, kept live while bound.
    virtual void bindValues(const std::string &accountId) = 0;
    virtual void stopValues() = 0;
    virtual std::optional<records::AccountValueEntry> latestValue() const = 0;
    virtual bool hasValues() const = 0;
    // The screen's one values store, which its value card and value form share; none without one.
    virtual AccountValuesStore *valuesStore() const = 0;
    // What the statement card loads its figures through; none without a facade.
    virtual backend::BackendCalls *backendCalls() const = 0;

    // The transaction editor's route on a transaction; none while no editor is registered.
    virtual std::optional<shell::SlideOverRoute> editTransactionRoute(const records::BudgetTransaction &transaction) const = 0;

    // The writes: `done` gets no text on success, else the text to show.
    using Done = std::function<void(std::optional<QString> failure)>;
    virtual void stopSyncing(const std::string &accountId, Done done) = 0;
    virtual void deleteAccountAndHistory(const std::string &accountId, Done done) = 0;
    // The account edit form's writes; none without a facade.
    virtual EditAccountCalls accountEditCalls() const { return {}; }
};

} // namespace fenlark::accounts::detail
