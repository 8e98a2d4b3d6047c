#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// An account's reconciliation of one month: started against the statement's ending balance (or
// the month end its bank implies), rows marked cleared, closed once the cleared balance meets
// the statement to the cent; a closed month keeps its rows as they were.
void registerMonthCloseFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
