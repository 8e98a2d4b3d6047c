#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
class TokenAuthority;

// The cash-flow page's intel of the current month: the checking balance, what came in, went out
// and was kept so far, what the recurring series still bring and take, what is safe to spend,
// the balance day by day to the month's end and the money kept in the six months before.
void registerCashFlowIntelFunctions(FunctionTable &table);

// The demo household's cash flow in the states the page draws: last month spent past its income,
// the month before kept a few dollars, and series due within two weeks (a retainer paid in, a
// cashback filed under an expense category, bills on the checking account, one whose day went by
// unpaid).
// Before the insights' demo, which keeps its budgets around what this spends.
void seedCashFlowDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);
// Last of the money: the checking balance left thin the day before the retainer comes in.
void seedThinCheckingDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
