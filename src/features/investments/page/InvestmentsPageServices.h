#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

class QObject;

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {
class PlaidLinkBridge;
}

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::investments {

// What the investments page needs of the window around it: the backend's calls, the household's
// access, the connection and the move to the accounts section. One adapter over the window shell
// implements it; tests give a fake.
class InvestmentsPageServices
{
public:
    virtual ~InvestmentsPageServices() = default;

    virtual backend::BackendCalls *calls() const = 0;
    virtual bool isReadOnly() const = 0;
    // The household's access behind `isReadOnly`, for the stores' write gate; none: writes go.
    virtual household::HouseholdAccess *access() const { return nullptr; }
    virtual bool isConnected() const = 0;
    virtual void goToAccounts() = 0;
    // The account an in-app link asked this page for ("/investments?account=..."), and its end.
    virtual std::optional<QString> pendingAccountId() const = 0;
    virtual void clearPendingAccount() = 0;
    // The bridge of one bank-link sheet for `token`, owned by `parent`; none without the bank
    // links feature.
    virtual bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &token, QObject *parent) = 0;
    // Whether the facade lists the account, and the accounts feature's view of its detail
    // screen for a panel of this page (empty without that feature).
    virtual bool listsAccount(const QString &accountId) const
    {
        Q_UNUSED(accountId);
        return false;
    }
    virtual QUrl accountDetailScreen() const { return {}; }
    // Fetches the transaction and opens it in the transaction editor when it comes back; `done`
    // once the fetch ends, whatever came of it.
    virtual void openTransaction(const std::string &transactionId, std::function<void()> done)
    {
        Q_UNUSED(transactionId);
        done();
    }
};

} // namespace fenlark::investments
