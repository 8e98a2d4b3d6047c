#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The cash-flow page's intel of the current month: the checking balance, what came in, went out
// and was kept so far, what the recurring series still bring and take, what is safe to spend,
// the balance day by day to the month's end and the money kept in the six months before.
void registerCashFlowIntelFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
