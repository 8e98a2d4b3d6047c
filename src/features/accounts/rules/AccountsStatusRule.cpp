/*
 * Turns the accounts' net worth into one muted status line.
 */
#include "features/accounts/rules/AccountsStatusRule.h"

#include "backend/records/AccountTotals.h"
#include "shell/PageStatusRules.h"
#include "ui/MoneyText.h"

namespace fenlark::accounts {

std::optional<navigation::RailStatus> accountsStatus(const std::vector<records::BudgetAccount> &accounts)
{
    // An empty list stops here; otherwise its total would be shown as if it were a real net worth.
    if (accounts.empty())
        return std::nullopt;
    return shell::status::plainStatus(ui::MoneyText::full(records::accountTotals(accounts).netWorth()),
                                      navigation::RailStatus::Tone::Muted);
}

} // namespace fenlark::accounts
