#pragma once

#include "localbackend/functions/accounts/AccountBalances.h"

#include <QString>

#include <vector>

namespace fenlark::localbackend {
struct CallContext;
}

namespace fenlark::localbackend::accounts {

// What a balance chart reads of an account.
struct ChartAccount {
    QString id, name, openingBalanceDate;
    double openingBalance = 0;
    TotalsKind kind = TotalsKind::Other;
};

// The accounts AccountAccess::accounts lists (the caller's household's that the caller may see,
// in id order), each read for those fields alone.
std::vector<ChartAccount> chartAccounts(const CallContext &ctx);

} // namespace fenlark::localbackend::accounts
