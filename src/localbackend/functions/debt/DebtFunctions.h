#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The functions the debt plan calls: the debts with their totals, the saved payoff plan, the
// avalanche and snowball comparison and simulations, the next actions, a priced target month,
// and the writes (plan, payment, deactivation, credit-card sync). The payoff figures come from
// a month-by-month simulation of the household's own debts.
void registerDebtFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
