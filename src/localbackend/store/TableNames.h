/*
 * Names the document tables as shared strings, so that code which writes, reads or follows a table
 * compares one and the same value. Each constant is an inline variable, so the source files that
 * include the header share one object. The string, not the constant's name, is what rows and
 * queries carry. Changing a string therefore cuts the code off from documents stored under the old
 * one, while renaming a constant changes nothing stored.
 */
#pragma once

#include <QString>

// The tables of the backend's documents, by the names the hosted deployment gives them.
namespace fenlark::localbackend {

inline const QString kAccountIssues = QStringLiteral("accountIssues");
inline const QString kAccountValues = QStringLiteral("accountValues");
inline const QString kAccounts = QStringLiteral("accounts");
inline const QString kAccruals = QStringLiteral("accruals");
inline const QString kAuthSessions = QStringLiteral("authSessions");
inline const QString kBankBackfills = QStringLiteral("bankBackfills");
// The constant and the string differ here, as they do for the assistant, link and token tables
// further down. Search for the string when looking through stored rows, and for the constant when
// looking through the code.
inline const QString kBankLinks = QStringLiteral("plaidItems");
inline const QString kBudgetRolloverPolicies = QStringLiteral("budgetRolloverPolicies");
inline const QString kBudgets = QStringLiteral("budgets");
inline const QString kCategories = QStringLiteral("categories");
inline const QString kCategoryGroups = QStringLiteral("categoryGroups");
inline const QString kDebtPayments = QStringLiteral("debtPayments");
inline const QString kDebts = QStringLiteral("debts");
inline const QString kImportBatches = QStringLiteral("importBatches");
inline const QString kImports = QStringLiteral("imports");
// The six assistant tables share the stored prefix "intelligence", so kAssistantCards holds
// "intelligenceCards".
inline const QString kAssistantCards = QStringLiteral("intelligenceCards");
inline const QString kAssistantMemories = QStringLiteral("intelligenceMemories");
inline const QString kAssistantMessages = QStringLiteral("intelligenceMessages");
inline const QString kAssistantProfiles = QStringLiteral("intelligenceProfiles");
inline const QString kAssistantReminders = QStringLiteral("intelligenceReminders");
inline const QString kAssistantThreads = QStringLiteral("intelligenceThreads");
inline const QString kIssueReports = QStringLiteral("issueReports");
inline const QString kInvestingEventMarks = QStringLiteral("investingEventMarks");
inline const QString kInvestmentHoldings = QStringLiteral("investmentHoldings");
inline const QString kInvestmentSecurities = QStringLiteral("investmentSecurities");
inline const QString kInvitations = QStringLiteral("invitations");
inline const QString kLinkExits = QStringLiteral("plaidLinkExits");
inline const QString kLinkTokens = QStringLiteral("plaidLinkTokens");
inline const QString kLoanBalanceHistory = QStringLiteral("loanBalanceHistory");
inline const QString kMembers = QStringLiteral("members");
inline const QString kNotificationPreferences = QStringLiteral("notificationPreferences");
inline const QString kNotificationReceipts = QStringLiteral("notificationReceipts");
inline const QString kNotifications = QStringLiteral("notifications");
// The stored name drops the word Bank: a lookup under "pendingBankAccounts" would find no table.
inline const QString kPendingBankAccounts = QStringLiteral("plaidPendingAccounts");
inline const QString kPublicTokens = QStringLiteral("plaidPublicTokens");
inline const QString kPushDevices = QStringLiteral("pushDevices");
inline const QString kReconciliations = QStringLiteral("reconciliations");
inline const QString kRecurringSeries = QStringLiteral("recurringSeries");
inline const QString kRefileRuns = QStringLiteral("refileRuns");
inline const QString kReviewRules = QStringLiteral("reviewRules");
inline const QString kSavingsContributions = QStringLiteral("savingsContributions");
inline const QString kSavingsGoals = QStringLiteral("savingsGoals");
inline const QString kSecurityCloses = QStringLiteral("securityCloses");
inline const QString kTags = QStringLiteral("tags");
inline const QString kTransactionQuestions = QStringLiteral("transactionQuestions");
// The projections under store/projections compare a changed table with this value to decide
// whether they follow it. AccountSums::rebuild also spells 'transactions' out inside its SQL, so
// the string and those statements have to stay equal.
inline const QString kTransactions = QStringLiteral("transactions");
inline const QString kTransferActions = QStringLiteral("transferActions");
inline const QString kTransferMatchRejections = QStringLiteral("transferMatchRejections");
inline const QString kUsers = QStringLiteral("users");

} // namespace fenlark::localbackend
