#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// Accounts entered by hand ("accounts:addAccount") and the phone wallet's connections
// ("financeKit:getConnections"), which reach the household from a phone, never from here.
void registerManualAccountFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
