#pragma once

#include <QString>

namespace fenlark::localbackend {

class FunctionTable;

// The insights pages' functions: a month's analytics dashboard, the trend comparisons of a few
// windows and the cash-flow dashboards of a few ranges. Every figure is summed from the
// category lines' day index alone (LocalDocumentStore::lineTotals), one grouped pass a call;
// other members' private accounts are out of all of them.
void registerInsightsFunctions(FunctionTable &table);
// What a category line of `kind` ("expense", "refund", "income", "transfer") spends, in cents: a
// refund takes spending back; income and transfers spend nothing.
qint64 spentCents(const QString &kind, qint64 cents);

} // namespace fenlark::localbackend
