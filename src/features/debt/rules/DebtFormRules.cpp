/*
 * Turns form text, accounts and debts into validity answers, prefill values and one-line captions,
 * and keeps no state between calls. The caption of a saved linked debt and that of a new debt
 * about to be linked both end in linkedSourceLine, so the two are worded alike. Typed amounts go
 * through readDebtNumber, which makes the check independent of the user's locale.
 */
#include "features/debt/rules/DebtFormRules.h"

#include "backend/records/AccountTotals.h"
#include "backend/records/QtText.h"
#include "features/debt/rules/DebtNumberText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace fenlark::debt {

namespace {

struct FormTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtForms)
};

// Where a linked debt's balance comes from; its icon in `icon`.
QString linkedSourceLine(const QString &type, const QString &account, bool syncs, bool isLoan, QString *icon)
{
    // The icon pointer may be null when a caller wants only the text, so each icon write goes
    // through this check.
    const auto setIcon = [icon](const char *name) {
        if (icon)
            *icon = QString::fromLatin1(name);
    };
    // Syncing is tested before the loan case, so a loan whose balance syncs gets the synced line;
    // only one that does not sync asks for a statement update.
    if (syncs) {
        setIcon("refresh-cw");
        // Both texts go in through one arg call, so a "%2" inside the type text stays as written
        // instead of being replaced by the account.
        return FormTr::tr("%1 · Synced from %2").arg(type, account);
    }
    if (isLoan) {
        setIcon("landmark");
        return FormTr::tr("%1 · Update the statement balance in Accounts").arg(type);
    }
    setIcon("link");
    return FormTr::tr("%1 · Balance from %2 in Accounts").arg(type, account);
}

} // namespace

bool debtFormNumbersValid(const QString &originalBalance, std::optional<double> currentBalance, const QString &apr,
                          const QString &minimumPayment)
{
    const auto original = readDebtNumber(originalBalance);
    const auto rate = readDebtNumber(apr);
    const auto minimum = readDebtNumber(minimumPayment);
    // Each optional is tested before it is read, and a NaN balance fails its comparison too. An
    // APR of 0 or 100 passes, 100.01 does not.
    return original && *original >= 0 && currentBalance && *currentBalance >= 0 && rate && *rate >= 0 && *rate <= 100 &&
           minimum && *minimum >= 0;
}

std::vector<records::BudgetAccount> debtLinkableAccounts(const std::vector<records::BudgetAccount> &accounts,
                                                         const std::vector<DebtItem> &debts)
{
    std::vector<records::BudgetAccount> out;
    for (const records::BudgetAccount &account : accounts) {
        // Only an active debt holds its account; one that is no longer active leaves the account
        // free to link.
        const bool hasDebt = std::any_of(debts.begin(), debts.end(), [&](const DebtItem &d) {
            return d.isActive && d.accountId && d.accountId->view() == account.id.view();
        });
        if (account.type != records::AccountType::Asset && !hasDebt)
            out.push_back(account);
    }
    return out;
}

int debtFormDueDay(const std::optional<std::int64_t> &stored)
{
    // Clamped while still 64 bits wide, so a huge stored value becomes 31 instead of wrapping in
    // the conversion; 0 becomes 1.
    return stored ? int(std::clamp<std::int64_t>(*stored, 1, 31)) : 15;
}

bool debtBalanceIsReadOnly(const DebtItem &debt)
{
    // A linked debt owes what its account does: every read takes the account's balance.
    return debt.linkedAccount.has_value();
}

QString debtBalanceSourceLine(const DebtItem &debt, const QString &formType, QString *icon)
{
    if (!debt.linkedAccount) {
        if (icon)
            *icon = QStringLiteral("pencil-line");
        return FormTr::tr("%1 · Manual balance").arg(formType);
    }
    // Once linked, the label comes from the debt's own type; formType is used only in the manual
    // line above.
    return linkedSourceLine(label(debt.type.value), records::qstr(debt.linkedAccount->name), debt.linkedAccount->balanceAutoSyncs,
                            debt.linkedAccount->type == records::AccountType::Loan, icon);
}

double debtOwedOnAccount(const records::BudgetAccount &account)
{
    return records::accountTotals(std::span(&account, 1)).debts;
}

QString debtAccountBalanceSourceLine(const records::BudgetAccount &account, const QString &formType, QString *icon)
{
    return linkedSourceLine(formType, records::qstr(account.name), account.isProviderSynced(), account.type == records::AccountType::Loan, icon);
}

QString debtPaymentBreakdown(const DebtPaymentRecord &payment)
{
    // Amounts without a source, or from a source other than a statement, are not shown even when
    // they are filled in.
    if (!payment.allocationSource || payment.allocationSource->view() != "statement")
        return FormTr::tr("Payment breakdown not provided");
    using ui::MoneyText::full;
    // Escrow and fees are optional on the record and read as zero when absent.
    return FormTr::tr("Principal %1 · Interest %2 · Escrow %3 · Fees %4")
        .arg(full(payment.principalPaid), full(payment.interestPaid), full(payment.escrowPaid.value_or(0)),
             full(payment.feesPaid.value_or(0)));
}

} // namespace fenlark::debt
