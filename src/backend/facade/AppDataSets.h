/*
 * Holds the latest value of each data set by value and hands it out through const accessors, with
 * a parameterless signal beside it. The class has no setters: a derived class writes the protected
 * members and emits the matching signal itself. The value has to be stored before the emit,
 * because a slot on a direct connection runs inside the emit and reads the accessor there. The
 * query and write calls of BackendCalls stay pure virtual, so only a derived class can be
 * instantiated.
 */
#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CategoryRecurringLoad.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransactionSummary.h"

#include <map>
#include <string>
#include <vector>

namespace fenlark::backend {

// The app-wide data sets the session keeps live while signed in, each with its change signal.
// Readers that need the data but not the session include this and nothing bigger. The session
// (FenlarkBackend) fills them.
class AppDataSets : public BackendCalls
{
    Q_OBJECT

public:
    using BackendCalls::BackendCalls;

    // Refers to the member itself, not a copy. Refilling the vector can invalidate iterators and
    // row pointers, so copy whatever must outlive the next accountsChanged().
    const std::vector<records::BudgetAccount> &accounts() const { return m_accounts; }
    // The map is const, so operator[] does not compile on it; look up with find() and handle an
    // account without an entry.
    const std::map<std::string, records::AccountTrustState> &accountTrust() const { return m_accountTrust; }
    // The institution logos as last delivered, for the logo catalog.
    const std::vector<records::InstitutionLogo> &institutionLogos() const { return m_institutionLogos; }
    const records::NetWorthHistory &netWorthHistory() const { return m_netWorthHistory; }
    const std::vector<records::ImportHistoryItem> &importHistory() const { return m_importHistory; }
    const std::vector<records::BudgetCategory> &categories() const { return m_categories; }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const { return m_categoryGroups; }
    const std::vector<records::BudgetTag> &tags() const { return m_tags; }
    const std::vector<records::CategoryBudgetBreakdownItem> &categoryBudgetBreakdown() const { return m_categoryBudgetBreakdown; }
    const std::map<std::string, records::CategoryRecurringLoad> &categoryRecurringLoad() const { return m_categoryRecurringLoad; }
    const std::map<std::string, records::CategoryAnnualBill> &categoryAnnualBill() const { return m_categoryAnnualBill; }
    const records::TransactionSummary &transactionSummary() const { return m_transactionSummary; }
    // These rows are separate from those an AccountDetailModel holds, so a change to one
    // transaction has to be applied to both.
    const std::vector<records::BudgetTransaction> &recentTransactions() const { return m_recentTransactions; }
    const std::vector<records::ReviewRule> &reviewRules() const { return m_reviewRules; }
    // Static because the initialiser of m_transactionSummary calls it while the object is still
    // being built.
    static records::TransactionSummary emptySummary();
    static records::NetWorthHistory emptyNetWorthHistory();

Q_SIGNALS:
    // Carries no value, so a slot reads accounts() again and sees the newest list even if several
    // changes came before it ran.
    void accountsChanged();
    void accountTrustChanged();
    void institutionLogosChanged();
    void netWorthHistoryChanged();
    void importHistoryChanged();
    void categoriesChanged();
    void categoryGroupsChanged();
    void tagsChanged();
    void categoryBudgetBreakdownChanged();
    void categoryRecurringLoadChanged();
    void categoryAnnualBillChanged();
    void transactionSummaryChanged();
    void recentTransactionsChanged();
    void reviewRulesChanged();

protected:
    // Assigning here notifies nobody; each write needs its own emit of accountsChanged().
    std::vector<records::BudgetAccount> m_accounts;
    std::map<std::string, records::AccountTrustState> m_accountTrust;
    std::vector<records::InstitutionLogo> m_institutionLogos;
    // The accessor returns a plain reference, not an optional, so a value must exist from
    // construction on, before anything has been delivered.
    records::NetWorthHistory m_netWorthHistory = emptyNetWorthHistory();
    std::vector<records::ImportHistoryItem> m_importHistory;
    std::vector<records::BudgetCategory> m_categories;
    std::vector<records::BudgetCategoryGroup> m_categoryGroups;
    std::vector<records::BudgetTag> m_tags;
    std::vector<records::CategoryBudgetBreakdownItem> m_categoryBudgetBreakdown;
    // Iterates in text order of the keys, not in order of arrival: "10" comes before "9".
    std::map<std::string, records::CategoryRecurringLoad> m_categoryRecurringLoad;
    std::map<std::string, records::CategoryAnnualBill> m_categoryAnnualBill;
    records::TransactionSummary m_transactionSummary = emptySummary();
    std::vector<records::BudgetTransaction> m_recentTransactions;
    std::vector<records::ReviewRule> m_reviewRules;
};

} // namespace fenlark::backend
