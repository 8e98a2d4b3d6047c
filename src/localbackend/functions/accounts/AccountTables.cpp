#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareAccountTables(TableKeyRegistry &registry)
{
    // A synced account belongs to its bank link.
    registry.declare({.table = kAccounts, .parent = QStringLiteral("externalConnectionId")});
}

} // namespace fenlark::localbackend
