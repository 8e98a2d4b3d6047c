/*
 * Merges three monthly feeds into one budget line per category and scope, then condenses the
 * expense lines into a single sidebar status. In makeLines the order of the passes decides which
 * feed wins, and rolloverSummary supplies the carry-in for the first two. makeSummary works on
 * lines that are already merged, so makeLines has to come first.
 */
#include "features/categories/rules/CategoryBudgetRules.h"

#include "shell/PageStatusRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::categories::rules {

namespace {

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoriesStatus)
};

} // namespace

using records::BudgetRolloverMonthlySummary;

// The result points into `rollovers`, so it is valid only while that vector lives unchanged.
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
    // A category without a summary in this scope carries in 0, so its budget equals its base.
    const auto carryIn = [&rollovers](std::string_view categoryId, std::string_view key) {
        const auto *summary = rolloverSummary(categoryId, key, rollovers);
        return summary ? summary->budgetCarryIn() : 0.0;
    };
    for (const auto &row : breakdown) {
        const std::string_view key = scopeKey(row.scope);
        const double r = carryIn(row.categoryId, key);
        // The order is full budget, base, carry-in, spending: 100 budgeted with 20 carried in is
        // stored as 120, 100, 20.
        mapOf(key)[row.categoryId.str()] = {row.budgeted + r, row.budgeted, r, row.actual};
    }
    for (const auto &doc : budgets) {
        const std::string_view key = scopeKey(doc.scope ? doc.scope->view() : std::string_view());
        auto &map = mapOf(key);
        // Keeps the breakdown's line, which knows the actual spending; a line made from a document
        // starts with 0 spent. Among several documents for one category and scope the first wins.
        if (map.count(doc.categoryId.str()))
            continue;
        const double r = carryIn(doc.categoryId, key);
        map.emplace(doc.categoryId.str(), BudgetLine{doc.amount + r, doc.amount, r, 0});
    }
    // Gives a line to categories that neither earlier feed mentions, with base, carry-in and
    // spending all taken from the summary.
    for (const auto &summary : rollovers) {
        const std::string_view key = scopeKey(summary.scope);
        auto &map = mapOf(key);
        if (map.count(summary.categoryId.str()))
            continue;
        const double r = summary.budgetCarryIn();
        map.emplace(summary.categoryId.str(), BudgetLine{summary.baseBudget + r, summary.baseBudget, r, summary.actualExpense});
    }
    // Judged from the feeds, not from the personal map: a personal breakdown row alone, or a
    // personal document of 0, does not set the flag.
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
        // `bill` may be the end iterator, so it is read further down only when this is true.
        const bool accrues = bill != annualBills.end() && bill->second.lumpAmount > 0 && bill->second.hasActiveAccrual;
        for (const auto &entry : scopedLines(category.id.str(), lines)) {
            ++entries;
            const BudgetLine line = entry.line.value_or(BudgetLine{});
            baseTotal += line.baseBudget;
            spentTotal += line.spent;
            // A line whose budget is 0 or less never counts as over, however much was spent, but
            // it has already entered the totals above.
            if (!(line.budget > 0 && line.budget < line.spent))
                continue;
            // An accruing bill excuses its own amount only. With a budget of 100 and a bill of
            // 400, spending 450 leaves 50 and is not over, while spending 520 leaves 120 and is.
            if (!accrues || line.budget < line.spent - bill->second.lumpAmount)
                ++over;
        }
    }
    if (entries == 0)
        return std::nullopt;
    if (over >= 1)
        //: How many budget lines are over their budget, as "2 over".
        return shell::status::plainStatus(StatusTr::tr("%n over", nullptr, over), Tone::Negative);
    // Carry-in is not part of this remainder. Net refunds count as 0 spent, so what is left cannot
    // exceed the base: base 100 and spending -20 give 100.
    if (baseTotal > 0)
        return shell::status::amountStatus(baseTotal - std::max(spentTotal, 0.0), StatusTr::tr("%1 left"), Tone::Muted);
    return shell::status::plainStatus(StatusTr::tr("No budget"), Tone::Muted);
}

} // namespace fenlark::categories::rules
