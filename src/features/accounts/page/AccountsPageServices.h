#pragma once

#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/NetWorthHistory.h"
#include "features/bankconnections/exports/BankConnection.h"
#include "features/accounts/exports/InvestmentAccountQuestion.h"

#include <QImage>

#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::accounts {

// The world as the accounts page uses it: the facade's accounts, trust states and net-worth
// history, the bank links, the open investment questions, the institutions' logos, the
// household's access, navigation and the page's writes. One adapter implements it over the
// facade; tests fake it. Main thread only. The adapter tells the page model when any of the data
// changed.
class AccountsPageServices
{
public:
    virtual ~AccountsPageServices() = default;

    virtual const std::vector<records::BudgetAccount> &accounts() const = 0;
    virtual bool isBootstrapping() const = 0;
    virtual const std::map<std::string, records::AccountTrustState> &trust() const = 0;
    virtual const records::NetWorthHistory &netWorthHistory() const = 0;
    virtual QString netWorthRange() const = 0;
    // Asks for the history of another range; the same range does nothing.
    virtual void setNetWorthRange(const QString &range) = 0;
    virtual const std::vector<bankconnections::BankConnection> &connections() const = 0;
    virtual const std::vector<investments::InvestmentAccountQuestion> &questions() const = 0;
    // The backend's logo of an institution label, null without one.
    virtual QImage institutionLogo(const QString &institution) const = 0;
    // The member may only look at the household.
    virtual bool isReadOnly() const = 0;

    // The account a link asked the page to open, if any; and letting the page's link go.
    virtual std::optional<QString> pendingAccountId() const = 0;
    virtual void clearPendingAccount() = 0;
    // An in-app link path ("/review?tab=monthend").
    virtual void openLink(const QString &path) = 0;
    virtual void presentAddAccount() = 0;
    // The shared account detail screen's view (its month close among it); empty where none.
    virtual QUrl accountDetailScreen() const = 0;

    // The writes: `done` gets no text on success, else the text to show.
    using Done = std::function<void(std::optional<QString> failure)>;
    virtual void deleteAccountAndHistory(const std::string &accountId, Done done) = 0;
    virtual void stopSyncing(const std::string &accountId, Done done) = 0;
    virtual void disconnectConnection(const std::string &itemId, Done done) = 0;
    virtual void answerQuestion(const std::string &accountId, bool isInvestment, Done done) = 0;
    // Repairs a lapsed bank link in the window's link sheet; `done` gets no text once it works
    // again, a text when it could not start. Exits and other ends are the bank links' to tell.
    virtual void reconnect(const std::string &itemId, Done done) = 0;
    // The account's transaction count, live; each value to `onValue`, none when it fails.
    // Replaces the previous watch; an empty id ends it.
    virtual void watchTransactionCount(const std::string &accountId, std::function<void(std::optional<double>)> onValue) = 0;
};

} // namespace fenlark::accounts
