#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/CategoryAnnualBill.h"
#include "features/dashboard/page/DashboardPageRows.h"
#include "features/dashboard/records/DashboardInputs.h"
#include "features/dashboard/records/DashboardSummary.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "features/dashboard/rules/DashboardRules.h"
#include "features/dashboard/rules/DashMonth.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The page's derived figures and row texts, computed from the stores' values on every
// change; nothing here keeps state.
namespace fenlark::dashboard::DashboardPageFigures {

// The month's budgets that are not income; a budget without a type takes its category's.
std::optional<double> budgetTotal(const std::vector<BudgetDoc> *budgets, const std::vector<records::BudgetCategory> &categories);
std::optional<double> spentAmount(const DashboardSummary *summary);
std::optional<double> netAmount(const DashboardSummary *summary);

// The hero's texts.
std::string heroStatusLine(const HeroFigure &figure, const DashMonth &month);
std::string heroAccessibleLabel(const HeroFigure &figure);
std::optional<std::string> heroSuffix(const HeroFigure &figure);

std::string attentionIconName(DashboardRules::AttentionIcon icon);
std::string toneName(ui::PageTone tone);
std::vector<AttentionRow> attentionRows(const std::vector<DashboardRules::AttentionItem> &items);

// At most five rows; the total out over 30 days, or empty.
std::vector<UpcomingRow> upcomingRows(const records::UpcomingRecurringPage &page);
std::string upcomingTotalText(const records::UpcomingRecurringPage *page);

std::string transactionCategoryText(const records::BudgetTransaction &transaction, const std::vector<records::BudgetCategory> &categories);
std::vector<RecentRow> recentRows(const std::vector<records::BudgetTransaction> &transactions,
                                  const std::vector<records::BudgetCategory> &categories,
                                  std::chrono::system_clock::time_point now);

std::vector<SpendingDisplayRow> spendingRows(const std::vector<DashboardRules::SpendingRow> &rows,
                                             const std::optional<std::string> &paceOutlier,
                                             const std::map<std::string, records::CategoryAnnualBill> &annualBills);

// The savings section's goals: active, not yet reached, most complete first, at most three.
std::vector<SavingsGoal> topSavingsGoals(const std::vector<SavingsGoal> &goals);

} // namespace fenlark::dashboard::DashboardPageFigures
