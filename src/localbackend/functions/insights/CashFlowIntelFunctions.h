#pragma once

#include <QJsonObject>
#include <QString>

#include <string_view>

namespace fenlark::localbackend {

struct CallContext;
class FunctionTable;

// The cash-flow page's intel of the current month: the checking balance, what came in, went out
// and was kept so far, what the recurring series still bring and take, what is safe to spend,
// the balance day by day to the month's end and the money kept in the six months before.
void registerCashFlowIntelFunctions(FunctionTable &table);
// That intel, as its caller sees it.
QJsonObject cashFlowIntel(const CallContext &ctx);
// What a category line of `kind` ("expense", "refund", "income", "transfer") keeps in a month,
// in cents: what it brings in less what it takes out.
qint64 cashFlowKept(std::string_view kind, qint64 cents);

} // namespace fenlark::localbackend
