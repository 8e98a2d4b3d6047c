#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The functions the dashboard calls: insights, upcoming recurring items, the month's daily
// spend, the budget draft with its writes, the month's budgets and the savings goals. The
// figures are computed from the household's own documents.
void registerDashboardFunctions(FunctionTable &table);

// The demo household's savings goals.
void seedDashboardDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
