#pragma once

#include "features/transactions/feed/TransactionRowModel.h"
#include "features/transactions/feed/TransactionsFeed.h"
#include "features/transactions/feed/TransactionsFeedInput.h"
#include "features/transactions/filter/TransactionTypeScope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::transactions {

// Builds the feed of a list from its input and keeps what the next build can reuse: an equal
// input changes nothing, a history page loaded at the end (no search) extends the feed, any
// other change rebuilds it. One per list; main thread only.
class TransactionsFeedBuilder
{
public:
    enum class Outcome { Unchanged, Appended, Rebuilt };

    Outcome refresh(TransactionsFeedInput input);

    const TransactionsFeed &feed() const { return m_feed; }
    // All, then each type scope whose type some history row has, in scope order.
    const std::vector<TransactionTypeScope> &activeTypes() const { return m_activeTypes; }
    // Null before the first build.
    const TransactionsFeedInput *input() const { return m_hasInput ? &m_input : nullptr; }

    // The transaction of a shown row; an empty one when the history changed under the feed.
    const records::BudgetTransaction &transaction(const FeedRow &row) const;
    // What the shown row at `index` draws.
    TransactionRowModel rowModel(std::size_t index) const;
    // The position of the shown row of an id; the last one when it shows twice.
    std::optional<std::size_t> rowOf(std::string_view transactionId) const;
    bool isSelectable(std::string_view transactionId) const;
    std::vector<std::string> selectableIds() const;

    // Feed order: date descending, then creation time descending (missing last), then the
    // given order. Returns the positions of `rows` in that order.
    static std::vector<std::uint32_t> feedOrder(const std::vector<const records::BudgetTransaction *> &rows);

private:
    bool appendHistoryPage(const TransactionsFeedInput &input);
    void rebuild();
    void appendRows(const std::vector<FeedRow> &rows);
    void updateActiveTypes(const TransactionsFeedInput &input, bool grewOnly);
    void keepHistoryCaches(const TransactionsFeedInput &input, bool grewOnly);
    const std::string &haystack(std::uint32_t index) const;

    TransactionsFeedInput m_input;
    bool m_hasInput = false;
    TransactionsFeed m_feed;
    CategoryIndex m_categories;
    std::vector<TransactionTypeScope> m_activeTypes{TransactionTypeScope::All};
    unsigned m_historyTypes = 0;
    // Lower-cased texts of the history rows for the search, made on the first search.
    mutable std::vector<std::string> m_haystacks;
    // Where each history id sits, made when search results need it.
    std::unordered_map<std::string, std::uint32_t> m_historyIndex;
    std::size_t m_historyIndexed = 0;
    mutable std::optional<std::unordered_map<std::string, std::size_t>> m_rowIndex;
};

} // namespace fenlark::transactions
