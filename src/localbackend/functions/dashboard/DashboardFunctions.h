#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The functions the dashboard calls: insights, upcoming recurring items, the month's daily
// spend, the budget draft with its writes, the month's budgets, its budget breakdown and
// transaction summary, the recurring load per category and the annual bills. The figures are
// computed from the household's own documents.
void registerDashboardFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
