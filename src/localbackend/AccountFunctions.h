#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The household's accounts as the whole app reads them: balances, trust states, institution
// branding, the net-worth history, account checks and the import history. All reads, each
// limited to the caller's household.
void registerAccountFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
