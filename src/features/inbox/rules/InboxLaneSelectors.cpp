/*
 * Selects the inbox's lane entries from data already loaded, without changing it. Recent and older
 * transactions are first merged into one pool, which the automatic lane then filters, sorts and
 * cuts; the second look instead copies its entries out of the backend's list. A pool holds
 * pointers into the caller's vectors, so those must outlive it and must not reallocate while it is
 * used.
 */
#include "features/inbox/rules/InboxLaneSelectors.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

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
    // An empty linked id counts as no link.
    return !t.isTransfer.value_or(false) && (!t.linkedTransactionId || t.linkedTransactionId->empty());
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
    // Recent rows go first, so their copy wins when the history holds the same id.
    for (const auto &t : recent)
        add(t);
    // The limit counts history rows looked at, not rows added: with a limit of 2 and history A, B,
    // C, where A is also recent, only B is added.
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
    // Also reached without a source, since an empty optional equals none of the texts above.
    return SelectorTr::tr("auto");
}

TransactionPool autoCategorizedItems(const TransactionPool &pool, std::size_t limit)
{
    TransactionPool kept;
    for (const BudgetTransaction *t : pool)
        if (isAutomatic(*t) && isStandalone(*t) && t->type != "Transfer" && t->type != "Credit Card Payment")
            kept.push_back(t);
    // Sorting comes before the cut so that the limit keeps the latest dates. Dates compare as
    // text, and equal ones keep their pool order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BudgetTransaction *a, const BudgetTransaction *b) { return a->date.view() > b->date.view(); });
    if (kept.size() > limit)
        kept.resize(limit);
    return kept;
}

std::vector<SecondLookItem> secondLookItems(const std::optional<SecondLookList> &list, const IdSet &keptIds)
{
    std::vector<SecondLookItem> items;
    if (!list)
        return items;
    for (const auto &series : list->series) {
        // The kept set is searched by this prefixed id, so a series and a charge with the same raw
        // id stay apart.
        std::string id = "series:" + series.seriesId.str();
        if (keptIds.count(id))
            continue;
        items.push_back({SecondLookItem::InflowSeries{std::move(id), series.seriesId.str(), series.name.str(), std::fabs(series.amount),
                                                      series.lastSeenDate.str(), series.cadenceLabel.str(), int(series.refundCount)}});
    }
    int charges = 0;
    for (const auto &charge : list->charges) {
        std::string id = "charge:" + charge.transactionId.str();
        if (keptIds.count(id))
            continue;
        // Counted after the kept check, so a kept charge frees its place: of A, B, C, D, E with B
        // kept, A, C and D are listed and E ends the loop.
        if (++charges > 3)
            break;
        items.push_back({SecondLookItem::UnbudgetedCharge{std::move(id), charge.transactionId.str(), charge.name.str(), charge.amount,
                                                          charge.date.str(), charge.categoryId.str(), charge.categoryName.str()}});
    }
    return items;
}

} // namespace fenlark::inbox
