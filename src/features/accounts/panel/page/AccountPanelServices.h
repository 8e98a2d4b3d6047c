#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "features/accounts/edit/page/EditAccountCalls.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class AccountDetailModel;
}

namespace fenlark::shell {
struct SlideOverRoute;
}

namespace fenlark::accounts {

class AccountValuesStore;

// The world as the account side panel uses it: the facade's accounts, categories and per-account
// detail models, the recorded values, the transaction editor's route, navigation and the one
// write the panel makes. One adapter implements it over the facade; tests fake it. Main thread
// only; the adapter tells the host when accounts or categories changed.
class AccountPanelServices
{
public:
    virtual ~AccountPanelServices() = default;

    virtual const std::vector<records::BudgetAccount> &accounts() const = 0;
    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual QDate today() const = 0;
    // The member may only look at the household.
    virtual bool isReadOnly() const = 0;

    // The facade's model of the account, made and kept by the facade on first need.
    virtual backend::AccountDetailModel *detailModel(const std::string &accountId) = 0;
    virtual void presentDetail(const std::string &accountId) = 0;
    virtual void dismissDetail(const std::string &accountId) = 0;
    virtual void setTrendRange(const std::string &range, const std::string &accountId) = 0;
    // A row (by id) or the list's end (none) came on screen.
    virtual void loadMore(const std::string &accountId, const std::optional<std::string> &transactionId) = 0;

    // Keeps `store` live on the account, or stops it.
    virtual void bindValues(AccountValuesStore &store, const std::string &accountId) = 0;
    virtual void stopValues(AccountValuesStore &store) = 0;

    // The editor's route on one transaction; none where the editor is not registered.
    virtual std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const = 0;
    // The investments page, opened on the account.
    virtual void openInvestments(const std::string &accountId) = 0;

    // Moves one transaction to another category; `done` gets whether the backend took it. The
    // local copies are patched on success.
    virtual void changeCategory(const std::string &transactionId, const std::string &categoryId,
                                std::function<void(bool ok)> done) = 0;

    // The edit form's writes; none where there is no backend.
    virtual EditAccountCalls accountEditCalls() const { return {}; }
};

} // namespace fenlark::accounts
