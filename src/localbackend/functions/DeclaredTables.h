#pragma once

namespace fenlark::localbackend {

class TableKeyRegistry;

// Each feature declares, in its own folder, the tables it owns whose keys are not the common
// ones (TableKeys.h); DeclaredTables.cpp lists them once.
void declareAccountTables(TableKeyRegistry &registry);
void declareAssistantTables(TableKeyRegistry &registry);
void declareAuthTables(TableKeyRegistry &registry);
void declareBankConnectionTables(TableKeyRegistry &registry);
void declareDebtTables(TableKeyRegistry &registry);
void declareHouseholdTables(TableKeyRegistry &registry);
void declareImportTables(TableKeyRegistry &registry);
void declareInboxTables(TableKeyRegistry &registry);
void declareInvestmentTables(TableKeyRegistry &registry);
void declareSavingsTables(TableKeyRegistry &registry);
void declareTransactionTables(TableKeyRegistry &registry);

} // namespace fenlark::localbackend
