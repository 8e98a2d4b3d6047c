#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// A goal's funding plan: an amount to put toward it each week, month or year from a first day,
// either added afresh each period ("setAside") or topped up to ("refill"); read with where the
// period holding today stands.
void registerFundingTargetFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
