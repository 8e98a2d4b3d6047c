#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The insights pages' functions: a month's analytics dashboard, the trend comparisons of a few
// windows and the cash-flow dashboards of a few ranges. Every figure is summed from the
// category lines' day index alone (LocalDocumentStore::lineTotals), one grouped pass a call;
// other members' private accounts are out of all of them.
void registerInsightsFunctions(FunctionTable &table);

// The demo household's activity for the insights, this month and the three before it: budgets
// kept for three months and overrun in the fourth, a category over budget and one close to it
// with days left, a large unbudgeted one, refunds beyond a category's spending, a category that
// doubles and one that stops, and a merchant seen for the first time.
void seedInsightsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
