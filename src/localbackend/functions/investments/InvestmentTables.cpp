#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareInvestmentTables(TableKeyRegistry &registry)
{
    // A position is dated by the day the bank reported its quantity, and a close's amount is the
    // close: the investment values follow both. Both belong to their security.
    registry.declare({.table = kInvestmentHoldings, .day = QStringLiteral("asOf"), .parent = QStringLiteral("securityId"),
                      .amount = QStringLiteral("quantity")});
    registry.declare({.table = kSecurityCloses, .parent = QStringLiteral("securityId"), .amount = QStringLiteral("close")});
}

} // namespace fenlark::localbackend
