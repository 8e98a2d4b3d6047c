#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/CategoryAnnualBill.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "features/dashboard/records/BudgetDraft.h"
#include "features/dashboard/records/DailySpendPoint.h"
#include "features/dashboard/records/DashboardInputs.h"
#include "features/dashboard/records/DashboardInsight.h"
#include "features/dashboard/records/DashboardSummary.h"
#include "backend/records/UpcomingRecurringItem.h"
#include "ui/page/PageTone.h"
#include "features/dashboard/rules/HeroFigure.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/exports/SavingsGoalSummary.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fenlark::dashboard {
// The savings feature owns the goal records; the dashboard reads them.
using savings::SavingsGoal;
using savings::SavingsGoalSummary;
} // namespace fenlark::dashboard

// The pure functions that turn the stores' current values into what the dashboard shows.
// They keep no state and run on every redraw; an absent input is passed as a null pointer
// or an empty optional and gives a loading or empty result.
namespace fenlark::dashboard::DashboardRules {

// The month's budget lines and their scope rule are the categories page's.
using categories::BudgetLines;
using categories::ScopedLine;
using categories::scopedLines;

struct OverBudgetLine
{
    std::string categoryId;
    std::string categoryName;
    std::optional<std::string> scope;
    double budgeted = 0;
    double actual = 0;

    bool operator==(const OverBudgetLine &) const = default;
};

struct SpendingRow
{
    std::string categoryId;
    std::string categoryName;
    std::optional<std::string> categoryColor;
    std::optional<std::string> categoryIcon;
    double actual = 0;
    double budgeted = 0;
    bool budgetable = false;

    bool operator==(const SpendingRow &) const = default;
};

enum class AttentionIcon { over, debt, stale, draft, review, sync };

struct AttentionTarget
{
    enum class Kind { category, settingsData, categories, debt, recurring, review, budgetDraft };
    Kind kind = Kind::review;
    std::string categoryId; // for `category` only

    static AttentionTarget category(std::string id) { return {Kind::category, std::move(id)}; }
    static AttentionTarget of(Kind kind) { return {kind, {}}; }

    bool operator==(const AttentionTarget &) const = default;
};

struct AttentionItem
{
    std::string id;
    AttentionIcon icon = AttentionIcon::review;
    ui::PageTone tone = ui::PageTone::Muted;
    std::string title;
    std::string subtitle;
    AttentionTarget target;

    bool operator==(const AttentionItem &) const = default;
};

struct SavingsState
{
    enum class Kind { loading, empty, ready };
    Kind kind = Kind::loading;
    bool summaryLoaded = false;
    bool goalsLoaded = false;

    bool operator==(const SavingsState &) const = default;
};

struct DateBadge
{
    std::string month;              // "MAR", or empty
    std::optional<std::string> day; // "5"

    bool operator==(const DateBadge &) const = default;
};

HeroFigure heroFigure(std::optional<double> budgetTotal, std::optional<double> spent, std::optional<double> net,
                         const std::vector<records::UpcomingRecurringItem> *upcoming, const std::string &monthEndKey);

std::vector<OverBudgetLine> overBudgetLines(const std::vector<records::BudgetCategory> &categories, const BudgetLines &lines,
                                            const std::map<std::string, records::CategoryAnnualBill> &annualBills);

std::vector<SpendingRow> spendingRows(const std::vector<DashboardSummary::CategoryRow> &expensesByCategory,
                                      const std::vector<records::CategoryBudgetBreakdownItem> &breakdown, const BudgetLines &lines);

std::vector<RecurringSeriesItem> staleRecurring(const std::vector<RecurringSeriesItem> &series, const std::string &today);

bool debtNeedsInputs(const DebtItem &debt);

std::vector<AttentionItem> attentionItems(const std::vector<OverBudgetLine> &overBudget, const std::vector<DebtItem> *debts,
                                          const std::vector<RecurringSeriesItem> &stale,
                                          const std::vector<DashboardInsight> &insights, const BudgetDraft *draft,
                                          int brokenBankConnections);

std::optional<std::string> paceOutlierCategory(const std::vector<DashboardInsight> &insights);

SavingsState savingsState(const std::vector<SavingsGoal> *goals, const SavingsGoalSummary *summary);

std::vector<DebtItem> topDebts(const std::vector<DebtItem> &debts);

std::string overPercentText(double actual, double budgeted);
std::string nameList(const std::vector<std::string> &names, std::size_t cap);

// "MMM d" in the year of `now` (the current year by default), else "MMM d, yyyy".
std::string dayLabel(const std::string &dayKey, std::chrono::system_clock::time_point now);
std::string shortDayText(const std::string &dayKey);
std::string monthText(const std::string &monthKey);
DateBadge dateBadge(const std::string &dayKey);

} // namespace fenlark::dashboard::DashboardRules

namespace fenlark::dashboard {

// Share of the budget spent, in whole percent, not capped.
std::int64_t heroPercentUsed(double spent, double budget);
// The chart's (day, amount) pairs from day 1 to `lastDay`, gaps carried forward.
std::vector<std::pair<int, double>> burnDownSeries(const std::vector<DailySpendPoint> &points, int lastDay,
                                                   std::optional<double> liveSpend);

} // namespace fenlark::dashboard
