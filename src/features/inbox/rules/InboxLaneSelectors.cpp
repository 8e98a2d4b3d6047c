#include "features/inbox/rules/InboxLaneSelectors.h"

#include "backend/records/QtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace fenlark::inbox {

using records::BudgetTransaction;

namespace {

struct SelectorTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxLaneSelectors)
};

bool isAutomatic(const BudgetTransaction &t)
{
    return t.categorizationDecision && (*t.categorizationDecision)->resolution == "automatic";
}

// Transfers and halves of a linked pair are reviewed elsewhere.
bool isStandalone(const BudgetTransaction &t)
{
    return !t.isTransfer.value_or(false) && (!t.linkedTransactionId || t.linkedTransactionId->empty());
}

std::string_view trimmedSpacesAndTabs(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isUncategorized(std::string_view name)
{
    return records::qstr(trimmedSpacesAndTabs(name)).toLower() == u"uncategorized";
}

IdSet budgetedCategories(const std::vector<InboxBudget> &budgets, bool personal)
{
    IdSet ids;
    for (const auto &budget : budgets)
        if (budget.amount > 0 && budget.isPersonal() == personal)
            ids.insert(budget.categoryId.str());
    return ids;
}

} // namespace

TransactionPool inboxTransactionPool(const std::vector<BudgetTransaction> &recent, const std::vector<BudgetTransaction> &history,
                                     std::size_t historyLimit)
{
    TransactionPool pool;
    pool.reserve(recent.size() + std::min(history.size(), historyLimit));
    std::unordered_set<std::string_view> seen;
    const auto add = [&](const BudgetTransaction &t) {
        if (seen.insert(t.id.view()).second)
            pool.push_back(&t);
    };
    for (const auto &t : recent)
        add(t);
    for (std::size_t i = 0; i < history.size() && i < historyLimit; ++i)
        add(history[i]);
    return pool;
}

QString reviewSourceLabel(std::optional<std::string_view> source)
{
    if (source == "explicit_rule")
        return SelectorTr::tr("rule");
    if (source == "household_history")
        return SelectorTr::tr("your history");
    if (source == "bank_confident")
        return SelectorTr::tr("bank details");
    return SelectorTr::tr("auto");
}

TransactionPool autoCategorizedItems(const TransactionPool &pool, std::size_t limit)
{
    TransactionPool kept;
    for (const BudgetTransaction *t : pool)
        if (isAutomatic(*t) && isStandalone(*t) && t->type != "Transfer" && t->type != "Credit Card Payment")
            kept.push_back(t);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BudgetTransaction *a, const BudgetTransaction *b) { return a->date.view() > b->date.view(); });
    if (kept.size() > limit)
        kept.resize(limit);
    return kept;
}

std::vector<SecondLookItem> secondLookItems(const SecondLookInputs &in)
{
    std::vector<SecondLookItem> items;

    std::unordered_map<std::string_view, int> refunds;
    for (const BudgetTransaction *t : in.pool)
        if (t->type == "Refund/Return" && t->recurringSeriesId)
            ++refunds[t->recurringSeriesId->view()];

    for (const auto &series : in.series) {
        if (series.direction != "inflow" || series.status != "confirmed" || series.lifecycle || series.kind == "transfer")
            continue;
        const auto count = refunds.find(series.id.view());
        if (count == refunds.end())
            continue;
        std::string id = "series:" + series.id.str();
        if (in.keptIds.count(id))
            continue;
        SecondLookItem::InflowSeries item;
        item.id = std::move(id);
        item.seriesId = series.id.str();
        item.name = series.displayName.str();
        item.amount = std::fabs(series.latestAmount.value_or(series.expectedAmount));
        item.lastSeenDate = series.lastSeenDate.str();
        item.cadenceLabel = series.cadenceLabel.str();
        item.refundCount = count->second;
        items.push_back({std::move(item)});
    }

    if (!in.budgets)
        return items;
    const IdSet personal = budgetedCategories(*in.budgets, true);
    const IdSet joint = budgetedCategories(*in.budgets, false);
    if (personal.empty() && joint.empty())
        return items;

    std::vector<const BudgetTransaction *> charges;
    for (const BudgetTransaction *t : in.pool) {
        const records::BudgetCategory &category = *t->category;
        if (t->month != in.monthKey || t->type != "Expense" || !(t->amount <= -25.0) || !isAutomatic(*t) || !isStandalone(*t)
            || t->isCategorySplit || category.isSystem.value_or(false) || category.type != "Expense"
            || in.keptIds.count("charge:" + t->id.str()) || isUncategorized(category.name.view()))
            continue;
        const bool isPrivate = !in.privateAccountIds.empty() && in.privateAccountIds.count(t->accountId.str());
        const IdSet &budgeted = isPrivate ? personal : joint;
        if (budgeted.count(category.id.str()))
            continue;
        charges.push_back(t);
    }
    std::stable_sort(charges.begin(), charges.end(),
                     [](const BudgetTransaction *a, const BudgetTransaction *b) { return a->amount < b->amount; });
    if (charges.size() > 3)
        charges.resize(3);
    for (const BudgetTransaction *t : charges) {
        SecondLookItem::UnbudgetedCharge item;
        item.id = "charge:" + t->id.str();
        item.transactionId = t->id.str();
        item.name = t->resolvedTitle().str();
        item.amount = t->amount;
        item.date = t->date.str();
        item.categoryId = t->category->id.str();
        item.categoryName = t->category->name.str();
        items.push_back({std::move(item)});
    }
    return items;
}

} // namespace fenlark::inbox
