#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareInboxTables(TableKeyRegistry &registry)
{
    // A transfer pair turned down, by its outflow.
    registry.declare({.table = kTransferMatchRejections, .parent = QStringLiteral("outflowTxnId")});
}

} // namespace fenlark::localbackend
