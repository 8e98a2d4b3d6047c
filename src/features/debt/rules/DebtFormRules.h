#pragma once

#include "features/debt/exports/DebtItem.h"
#include "backend/records/BudgetAccount.h"
#include "features/debt/records/DebtPaymentRecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the add and edit debt forms share: the seven kinds, the number checks, the due day, the
// balance's source and a payment's breakdown line.
namespace fenlark::debt {


// The form's four amounts as typed (the balance already read by its field): each must read,
// the balances and the minimum as 0 or more and the APR from 0 to 100.
bool debtFormNumbersValid(const QString &originalBalance, std::optional<double> currentBalance, const QString &apr,
                          const QString &minimumPayment);

// The accounts a new debt may link to: every one but assets and those that carry an active debt
// yet (a second debt would count the account's balance twice).
std::vector<records::BudgetAccount> debtLinkableAccounts(const std::vector<records::BudgetAccount> &accounts,
                                                         const std::vector<DebtItem> &debts);

// A stored due day in 1 to 31; 15 without one.
int debtFormDueDay(const std::optional<std::int64_t> &stored);

// The balance comes from the linked account, whatever kind it is.
bool debtBalanceIsReadOnly(const DebtItem &debt);
// "Credit Card · Manual balance", "… · Synced from Sapphire", …; its icon in `icon`.
QString debtBalanceSourceLine(const DebtItem &debt, const QString &formType, QString *icon = nullptr);
// What a new debt linked to `account` owes: the account's balance as Accounts counts it owed.
double debtOwedOnAccount(const records::BudgetAccount &account);
// The line of a new debt of kind `formType` linked to `account`, as a linked debt's reads.
QString debtAccountBalanceSourceLine(const records::BudgetAccount &account, const QString &formType, QString *icon = nullptr);

// "Principal $300.00 · Interest $12.00 · Escrow $0.00 · Fees $0.00" for a statement's split,
// else "Payment breakdown not provided".
QString debtPaymentBreakdown(const DebtPaymentRecord &payment);

} // namespace fenlark::debt
