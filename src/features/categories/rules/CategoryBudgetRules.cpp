#include "features/categories/rules/CategoryBudgetRules.h"

#include "backend/calls/BackendErrorText.h"
#include "shell/PageStatusRules.h"

#include <algorithm>

namespace fenlark::categories::rules {

using records::BudgetRolloverMonthlySummary;

const BudgetRolloverMonthlySummary *rolloverSummary(std::string_view categoryId, std::string_view scopeKey,
                                                    const std::vector<BudgetRolloverMonthlySummary> &rollovers)
{
    for (const auto &summary : rollovers)
        if (summary.matchesBudgetLine(categoryId, scopeKey))
            return &summary;
    return nullptr;
}

BudgetLines makeLines(const std::vector<ScopedBreakdownRow> &breakdown, const std::vector<CategoryBudgetDoc> &budgets,
                      const std::vector<BudgetRolloverMonthlySummary> &rollovers)
{
    BudgetLines lines;
    const auto mapOf = [&lines](std::string_view key) -> BudgetLineMap & { return key == "personal" ? lines.personal : lines.joint; };
    const auto carryIn = [&rollovers](std::string_view categoryId, std::string_view key) {
        const auto *summary = rolloverSummary(categoryId, key, rollovers);
        return summary ? summary->budgetCarryIn() : 0.0;
    };
    for (const auto &row : breakdown) {
        const std::string_view key = scopeKey(row.scope);
        const double r = carryIn(row.categoryId, key);
        mapOf(key)[row.categoryId.str()] = {row.budgeted + r, row.budgeted, r, row.actual};
    }
    for (const auto &doc : budgets) {
        const std::string_view key = scopeKey(doc.scope ? doc.scope->view() : std::string_view());
        auto &map = mapOf(key);
        if (map.count(doc.categoryId.str()))
            continue;
        const double r = carryIn(doc.categoryId, key);
        map.emplace(doc.categoryId.str(), BudgetLine{doc.amount + r, doc.amount, r, 0});
    }
    for (const auto &summary : rollovers) {
        const std::string_view key = scopeKey(summary.scope);
        auto &map = mapOf(key);
        if (map.count(summary.categoryId.str()))
            continue;
        const double r = summary.budgetCarryIn();
        map.emplace(summary.categoryId.str(), BudgetLine{summary.baseBudget + r, summary.baseBudget, r, summary.actualExpense});
    }
    for (const auto &doc : budgets)
        if (doc.scope && *doc.scope == "personal" && doc.amount > 0)
            lines.hasPersonalBudgets = true;
    for (const auto &summary : rollovers)
        if (summary.scope == "personal" && summary.policyEnabled)
            lines.hasPersonalBudgets = true;
    return lines;
}

std::optional<navigation::RailStatus> makeSummary(const std::vector<records::BudgetCategory> &categories,
                                                  const std::vector<records::BudgetCategoryGroup> &groups,
                                                  const BudgetLines &lines,
                                                  const std::map<std::string, records::CategoryAnnualBill> &annualBills)
{
    using Tone = navigation::RailStatus::Tone;
    int entries = 0;
    int over = 0;
    double baseTotal = 0;
    double spentTotal = 0;
    for (const auto &category : activeCategoriesOfType("Expense", categories, groups)) {
        const auto bill = annualBills.find(category.id.str());
        const bool accrues = bill != annualBills.end() && bill->second.lumpAmount > 0 && bill->second.hasActiveAccrual;
        for (const auto &entry : scopedLines(category.id.str(), lines)) {
            ++entries;
            const BudgetLine line = entry.line.value_or(BudgetLine{});
            baseTotal += line.baseBudget;
            spentTotal += line.spent;
            if (!(line.budget > 0 && line.budget < line.spent))
                continue;
            if (!accrues || line.budget < line.spent - bill->second.lumpAmount)
                ++over;
        }
    }
    if (entries == 0)
        return std::nullopt;
    if (over >= 1)
        return shell::status::plainStatus(QStringLiteral("%1 over").arg(over), Tone::Negative);
    if (baseTotal > 0)
        return shell::status::amountStatus(baseTotal - std::max(spentTotal, 0.0), QStringLiteral(" left"), Tone::Muted);
    return shell::status::plainStatus(QStringLiteral("No budget"), Tone::Muted);
}

bool isRetryable(const realtime::ClientError &error)
{
    if (backend::isAccountBlockedError(error) || error.kind == realtime::ClientError::Kind::Function)
        return false;
    const std::string text = error.description();
    for (const char *marker : {"Uncaught Error", "ArgumentValidationError", "Value does not match validator"})
        if (text.find(marker) != std::string::npos)
            return false;
    return true;
}

} // namespace fenlark::categories::rules
