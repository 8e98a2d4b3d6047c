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

// The demo household's debts: a credit card without a known rate, a car loan, a student loan.
void seedDebtDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
