/*
 * Registers import batches as children of their import, keyed by "importId", so batches are found
 * through their import.
 */
#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareImportTables(TableKeyRegistry &registry)
{
    registry.declare({.table = kImportBatches, .parent = QStringLiteral("importId")});
}

} // namespace fenlark::localbackend
