#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The debt plan's writes: add and edit a debt, record a payment, deactivate a debt, save the
// payoff plan and keep a debt for every card account. Each is a household write.
void registerDebtWrites(FunctionTable &table);

} // namespace fenlark::localbackend
