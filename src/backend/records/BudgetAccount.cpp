/*
 * Derives display texts and balance facts from an account's stored fields. Whether a provider
 * syncs the account, decided by exact provider texts, steers the credit, lender-wait and
 * balance-source results. Type names and balance sources go through Qt translation, while the
 * institution label is stored text, only trimmed.
 */
#include "backend/records/BudgetAccount.h"

#include "backend/records/TextMatching.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::records {

namespace {

struct BudgetAccountTr
{
    // The macro's argument is the translation context, so changing it would detach existing
    // translations of these texts.
    Q_DECLARE_TR_FUNCTIONS(BudgetAccount)
};

struct AccountTypeTr
{
    Q_DECLARE_TR_FUNCTIONS(AccountType)
};

} // namespace

QString label(AccountType type)
{
    switch (type) {
    case AccountType::Checking: return AccountTypeTr::tr("Checking");
    case AccountType::Savings: return AccountTypeTr::tr("Savings");
    case AccountType::CreditCard: return AccountTypeTr::tr("Credit Card");
    case AccountType::Investment: return AccountTypeTr::tr("Investment");
    case AccountType::Loan: return AccountTypeTr::tr("Loan");
    case AccountType::Asset: return AccountTypeTr::tr("Asset");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case AccountType::Other: break;
    }
    return AccountTypeTr::tr("Other");
}

std::string BudgetAccount::institutionLabel() const
{
    if (externalInstitutionName) {
        const std::string_view provider = trimmedWhitespaceAndNewlines(*externalInstitutionName);
        // A provider name made only of whitespace counts as missing, so the issuer is used
        // instead.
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
    if (type != AccountType::CreditCard)
        return 0;
    // Providers store owed money as negative and a credit as positive; a hand-kept card
    // always owes, whatever sign was typed.
    const double owed = isProviderSynced() ? -currentBalance : std::fabs(currentBalance);
    // Synced at 40, `owed` is -40 and the credit is 40; synced at -40, or kept by hand at 40, the
    // credit is 0.
    return owed < 0 ? -owed : 0;
}

bool BudgetAccount::isAwaitingLenderBalance() const
{
    // An absent source and an unrecognised text are treated alike: the balance has not arrived.
    const bool knownSource = loanBalanceSource && (*loanBalanceSource == "bank" || *loanBalanceSource == "statement");
    return type == AccountType::Loan && isProviderSynced() && !knownSource;
}

std::string BudgetAccount::balanceSourceLabel() const
{
    const QString asOf =
        loanBalanceAsOf ? QString::fromStdString(*loanBalanceAsOf) : BudgetAccountTr::tr("date unavailable", "a loan balance's date");
    // An empty optional never equals a text, so an absent source needs no check of its own and
    // reaches the last return.
    if (loanBalanceSource == "bank")
        return BudgetAccountTr::tr("Lender balance \u00B7 last synced %1").arg(asOf).toStdString();
    if (loanBalanceSource == "statement")
        return BudgetAccountTr::tr("Statement balance \u00B7 %1").arg(asOf).toStdString();
    return (isProviderSynced() ? BudgetAccountTr::tr("Waiting for lender balance") : BudgetAccountTr::tr("Confirm your statement balance"))
        .toStdString();
}

} // namespace fenlark::records
