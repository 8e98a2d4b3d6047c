/*
 * Derives what the goal form shows about accounts, with no state kept between calls. Accounts are
 * first narrowed to those that can be linked; that list serves both the lookup of the linked
 * account and the search. The lookup's result, possibly null, feeds the name and balance texts,
 * and the filtered count feeds the row count and then the height.
 */
#include "features/savings/goalform/rules/GoalAccountRules.h"

#include "features/accounts/exports/AccountKinds.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::savings::goalform {

namespace {

struct AccountTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsGoalForm)
};

constexpr double kRowHeight = 56;
constexpr int kRowsWithoutScrolling = 4;

} // namespace

std::vector<records::BudgetAccount> offeredAccounts(const std::vector<records::BudgetAccount> &accounts,
                                                    const std::optional<std::string> &selectedId)
{
    std::vector<records::BudgetAccount> offered;
    // Being active is required even of the linked account: once inactive it drops out, and its id
    // then finds nothing.
    for (const auto &account : accounts)
        if (account.isActive && (accounts::groupOf(account.type) != accounts::AccountGroup::Assets || (selectedId && account.id == *selectedId)))
            offered.push_back(account);
    return offered;
}

const records::BudgetAccount *offeredAccount(const std::vector<records::BudgetAccount> &offered,
                                             const std::optional<std::string> &selectedId)
{
    if (!selectedId)
        return nullptr;
    const auto it = std::find_if(offered.begin(), offered.end(), [&](const auto &a) { return a.id == *selectedId; });
    // The pointer leads into the caller's vector, so it is valid only until that vector changes or
    // goes away.
    return it == offered.end() ? nullptr : &*it;
}

std::vector<records::BudgetAccount> filteredAccounts(const std::vector<records::BudgetAccount> &accounts, const QString &search)
{
    const QString term = search.trimmed();
    if (term.isEmpty())
        return accounts;
    std::vector<records::BudgetAccount> found;
    for (const auto &account : accounts)
        if (QString::fromStdString(account.name).contains(term, Qt::CaseInsensitive))
            found.push_back(account);
    return found;
}

QString linkedAccountText(const records::BudgetAccount *linked)
{
    return linked ? QString::fromStdString(linked->name) : AccountTr::tr("No account");
}

bool isPrivate(const records::BudgetAccount &account)
{
    return account.visibility && *account.visibility == "private";
}

QString detailsNote(bool linkedIsPrivate)
{
    return linkedIsPrivate ? AccountTr::tr("Private account: only you can see this envelope.")
                           : AccountTr::tr("Optional. Link the account where these savings live.");
}

QString currentBalanceSuffix(const records::BudgetAccount *linked)
{
    if (!linked)
        return {};
    const double balance = linked->currentBalance;
    // Within half a cent of zero reads as zero; a negative balance in parentheses, as statements do.
    if (balance <= -0.005)
        return AccountTr::tr(" ((%1))").arg(ui::MoneyText::full(-balance));
    // A balance of -0.004 gets past the test above and becomes a plain 0 here, which avoids a
    // signed zero.
    return AccountTr::tr(" (%1)").arg(ui::MoneyText::full(balance < 0.005 ? 0 : balance));
}

int accountRowCount(int filteredCount, const QString &search)
{
    // Trimming matches the account filter, so a search of spaces counts as blank in both: 5
    // accounts give 6 rows.
    return filteredCount + (search.trimmed().isEmpty() ? 1 : 0);
}

double accountListHeight(int rowCount)
{
    // No rows still take one row's height, 56; 3 rows take 168, and 9 are capped at 4 rows.
    return std::min(std::max(rowCount, 1), kRowsWithoutScrolling) * kRowHeight;
}

} // namespace fenlark::savings::goalform
