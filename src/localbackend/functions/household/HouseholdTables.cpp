#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareHouseholdTables(TableKeyRegistry &registry)
{
    registry.declare({.table = kTransactionQuestions, .parent = QStringLiteral("transactionId")});
    // Invitations are looked up by the address they went to.
    registry.declare({.table = kInvitations, .person = QStringLiteral("email")});
}

} // namespace fenlark::localbackend
