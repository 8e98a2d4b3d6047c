/*
 * Builds the registry on first use by running each feature's declare function over it, then hands
 * out that same one. A new declare function takes effect only once it is in this list.
 */
#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"

namespace fenlark::localbackend {

const TableKeyRegistry &declaredTableKeys()
{
    static const TableKeyRegistry registry = [] {
        TableKeyRegistry r;
        for (auto declare : {declareAccountTables, declareAssistantTables, declareAuthTables, declareBankConnectionTables, declareDebtTables,
                             declareHouseholdTables, declareImportTables, declareInboxTables, declareInvestmentTables, declareSavingsTables,
                             declareTransactionTables})
            declare(r);
        return r;
    }();
    return registry;
}

} // namespace fenlark::localbackend
