/*
 * Declares debt payments as child rows, tied to their parent by a key field.
 */
#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareDebtTables(TableKeyRegistry &registry)
{
    // This must match the field recordDebtPayment fills with the debt's _id.
    registry.declare({.table = kDebtPayments, .parent = QStringLiteral("debtId")});
}

} // namespace fenlark::localbackend
