#pragma once

#include "backend/records/AccountIssue.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/ReviewCounts.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::inbox {

// The world as the inbox page uses it: the facade's review state, transactions, rules
// and connection, the navigator (a pending review tab, the rules editor, the ways out to the
// ledger) and the active household. One adapter implements it over the shell; tests fake it.
// Main thread only; the adapter tells the page model when any of it changed.
class InboxPageServices
{
public:
    virtual ~InboxPageServices() = default;

    virtual const std::optional<records::ReviewCounts> &reviewCounts() const = 0;
    virtual const std::vector<records::AccountIssue> &accountIssues() const = 0;
    virtual const std::vector<records::BudgetTransaction> &recentTransactions() const = 0;
    // The loaded rows of the transaction history, newest first.
    virtual const std::vector<records::BudgetTransaction> &historyRows() const = 0;
    virtual int reviewRuleCount() const = 0;
    virtual bool isConnected() const = 0;
    // The household the signed-in member works in; none without one.
    virtual std::optional<QString> organizationId() const = 0;

    // The tab of a "/review?tab=" link not yet applied, and letting it go.
    virtual std::optional<QString> pendingReviewTab() const = 0;
    virtual void clearPendingReviewTab() = 0;
    virtual bool isShowingRules() const = 0;
    virtual void setShowingRules(bool showing) = 0;
    // An in-app link ("/transactions?transaction=…"), and the ledger itself.
    virtual void open(const QString &path) = 0;
    virtual void showTransactions() = 0;
    // The recurring store's own way back from a failed load.
    virtual void reloadRecurring() = 0;
    // The household's access says the member may not write: the page offers none of its writes.
    virtual bool isReadOnly() const { return false; }
};

} // namespace fenlark::inbox
