#pragma once

#include "backend/records/BudgetAccount.h"
#include "navigation/RailStatus.h"

#include <optional>
#include <vector>

namespace fenlark::accounts {

// The sidebar line of the accounts: the household's net worth, none without accounts.
std::optional<navigation::RailStatus> accountsStatus(const std::vector<records::BudgetAccount> &accounts);

} // namespace fenlark::accounts
