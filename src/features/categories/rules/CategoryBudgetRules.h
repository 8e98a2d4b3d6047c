#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryAnnualBill.h"
#include "features/categories/exports/CategoryBudgetDoc.h"
#include "features/categories/exports/CategoryBudgetLines.h"
#include "features/categories/records/ScopedBreakdownRow.h"
#include "navigation/RailStatus.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the month's feeds become budget lines and the Categories line of the sidebar.
namespace fenlark::categories::rules {

// The first summary of the category in the scope's key ("joint" or "personal"), or none.
const records::BudgetRolloverMonthlySummary *rolloverSummary(std::string_view categoryId, std::string_view scopeKey,
                                                             const std::vector<records::BudgetRolloverMonthlySummary> &rollovers);

// The lines of the month: breakdown rows first (a later row of a category and scope replaces an
// earlier one), then budget documents, then rollover summaries, each only where no line is yet.
BudgetLines makeLines(const std::vector<ScopedBreakdownRow> &breakdown, const std::vector<CategoryBudgetDoc> &budgets,
                      const std::vector<records::BudgetRolloverMonthlySummary> &rollovers);

// The Categories line: how many expense lines are over, else what is left of the base budgets,
// else "No budget"; none without any eligible expense category.
std::optional<navigation::RailStatus> makeSummary(const std::vector<records::BudgetCategory> &categories,
                                                  const std::vector<records::BudgetCategoryGroup> &groups,
                                                  const BudgetLines &lines,
                                                  const std::map<std::string, records::CategoryAnnualBill> &annualBills);

} // namespace fenlark::categories::rules
