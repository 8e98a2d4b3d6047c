/*
 * Adds up account balances into two running totals, choosing the side by account type and, for
 * cards, also by whether a provider syncs them.
 */
#include "backend/records/AccountTotals.h"

#include <cmath>

namespace fenlark::records {

AccountTotals accountTotals(std::span<const BudgetAccount> accounts)
{
    AccountTotals totals;
    for (const BudgetAccount &account : accounts) {
        const double balance = account.currentBalance;
        if (account.type == AccountType::CreditCard) {
            // + 0.0 turns a negative zero into zero, which then counts as owed.
            const double owed = (account.isProviderSynced() ? -balance : std::fabs(balance)) + 0.0;
            // A synced card at 25 gives `owed` -25, and subtracting that raises the assets by 25,
            // so neither total goes negative.
            if (owed >= 0)
                totals.debts += owed;
            else
                totals.assets -= owed;
        } else if (account.type == AccountType::Loan) {
            totals.debts += std::fabs(balance);
        } else if (balance >= 0) {
            totals.assets += balance;
        }
    }
    return totals;
}

} // namespace fenlark::records
