#pragma once

#include "features/dashboard/records/BudgetDraft.h"
#include "features/dashboard/records/BudgetDraftApplyResult.h"
#include "features/dashboard/records/CurrentDraftBudget.h"

#include <optional>
#include <string>
#include <vector>

// What the budget draft sheet and its rows show, from the draft and the month's current
// budgets (a null pointer while they have not loaded).
namespace fenlark::dashboard::BudgetDraftTexts {

// A month key as "MMMM yyyy" in the current locale; unchanged when it does not parse.
std::string draftMonthLabel(const std::string &monthKey);

// The line's current budget: none while the budgets are not loaded, else the sum over the
// budgets of its category and scope (no scope counts as "joint").
std::optional<double> currentAmount(const BudgetDraftLine &line, const std::vector<CurrentDraftBudget> *budgets);
// The proposed total less the current budgets of the kept lines (not skipped, not lumpy).
std::optional<double> keptChange(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets);
std::string comparisonText(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets, bool loadFailed);
std::string basisText(const BudgetDraft &draft);
// "Proposed budget for March 2026, $4,250.00. Based on ... . +$120 vs. now."
std::string accessibilityLabel(const BudgetDraft &draft, const std::string &comparison);
std::string countText(std::size_t lines);

// The row of one line.
std::string lineDetailText(const BudgetDraftLine &line, std::optional<double> currentAmount);
std::string lineAmountText(const BudgetDraftLine &line);
double lineOpacity(const BudgetDraftLine &line);

// "12 categories budgeted at $4,250.00 for March 2026."
std::string appliedText(const BudgetDraftApplyResult &result);

} // namespace fenlark::dashboard::BudgetDraftTexts
