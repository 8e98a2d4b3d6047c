#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareBankConnectionTables(TableKeyRegistry &registry)
{
    registry.declare({.table = kPendingBankAccounts, .parent = QStringLiteral("itemId")});
    // A bank link's sign-in session and its public token are looked up by their digest.
    registry.declare({.table = kLinkTokens, .person = QStringLiteral("tokenHash")});
    registry.declare({.table = kPublicTokens, .person = QStringLiteral("tokenHash")});
}

} // namespace fenlark::localbackend
