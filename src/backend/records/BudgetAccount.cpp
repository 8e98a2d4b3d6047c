#include "backend/records/BudgetAccount.h"

#include "backend/records/TextMatching.h"

#include <cmath>

namespace fenlark::records {

std::string BudgetAccount::institutionLabel() const
{
    if (externalInstitutionName) {
        const std::string_view provider = trimmedWhitespaceAndNewlines(*externalInstitutionName);
        if (!provider.empty())
            return std::string(provider);
    }
    return std::string(trimmedWhitespaceAndNewlines(issuer));
}

bool BudgetAccount::isProviderSynced() const
{
    return syncProvider && (*syncProvider == "plaid" || *syncProvider == "mx" || *syncProvider == "financekit");
}

double BudgetAccount::creditBalance() const
{
    if (type != "Credit Card")
        return 0;
    // Providers store owed money as negative and a credit as positive; a hand-kept card
    // always owes, whatever sign was typed.
    const double owed = isProviderSynced() ? -currentBalance : std::fabs(currentBalance);
    return owed < 0 ? -owed : 0;
}

bool BudgetAccount::isAwaitingLenderBalance() const
{
    const bool knownSource = loanBalanceSource && (*loanBalanceSource == "bank" || *loanBalanceSource == "statement");
    return type == "Loan" && isProviderSynced() && !knownSource;
}

std::string BudgetAccount::balanceSourceLabel() const
{
    const std::string asOf = loanBalanceAsOf.value_or("date unavailable");
    if (loanBalanceSource == "bank")
        return "Lender balance \u00B7 last synced " + asOf;
    if (loanBalanceSource == "statement")
        return "Statement balance \u00B7 " + asOf;
    return isProviderSynced() ? "Waiting for lender balance" : "Confirm your statement balance";
}

} // namespace fenlark::records
