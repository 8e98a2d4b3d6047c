#pragma once

#include "features/transactions/feed/page/HistorySearchIndex.h"
#include "features/ledgerkit/feed/rules/TransactionsFeed.h"
#include "features/transactions/feed/page/TransactionsFeedInput.h"
#include "features/transactions/feed/rules/TransactionRowModel.h"
#include "features/transactions/store/TransactionTypeScope.h"

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fenlark::transactions {

// Builds the feed of a list from its input and keeps what the next build can reuse: an equal
// input changes nothing, a history page loaded at the end (no search) extends the feed, any
// other change rebuilds it. One per list; main thread only.
class TransactionsFeedBuilder
{
public:
    enum class Outcome { Unchanged, Appended, Rebuilt };

    // A row's place in feed order: date descending (as text), creation time descending with a
    // missing one last, then its position.
    struct OrderKey
    {
        std::uint64_t dateHigh;
        std::uint64_t dateLow;
        std::string_view date; // the whole text only when it is longer than sixteen bytes
        double creation;
        std::uint32_t position;
    };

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
    // Makes what a search reads of the loaded rows ahead of the first keystroke; a search makes
    // what is still missing itself.
    void prepareSearch() const { prepareSearch(std::numeric_limits<std::size_t>::max()); }
    // The same for at most `rows` more rows; whether every loaded row is now prepared.
    bool prepareSearch(std::size_t rows) const;
    std::vector<std::string> selectableIds() const;

private:
    // What the builds read of a history row, kept side by side while the history only grows,
    // so that a build over many rows need not visit the records: the amount and creation time,
    // the date as a number that orders as its text does (a plain day) or the place of its text
    // among the other dates, the type as a scope index (0 for others, 6 for loan payments),
    // whether its category is a system one, and its transfer flags under the current meta.
    // Twenty-four bytes: a million rows' facts are read in every pass of a build.
    struct RowFacts
    {
        double amount = 0;
        double creation = 0;
        std::uint32_t day = 0; // a plain day yyyyMMdd, else kOtherDate with the text's index in m_otherDates
        std::uint32_t category : 24 = 0; // its own category, as an index into m_categoryKeyIds (kFarCategory: look again)
        std::uint32_t type : 3 = 0;
        bool isSystemCategory : 1 = false;
        bool hasSplitLines : 1 = false; // its categories are its lines'
        bool isTransfer : 1 = false;
        bool isLinked : 1 = false;
    };
    static_assert(sizeof(RowFacts) == 24);
    static constexpr std::uint32_t kOtherDate = std::uint32_t(1) << 31;
    static constexpr std::uint32_t kFarCategory = (std::uint32_t(1) << 24) - 1;
    struct CategoryFacts
    {
        std::uint32_t key;
        bool isSystem;
    };
    // A date's key as the facts keep it.
    std::uint32_t dayKeyOf(const records::SharedText &date) const;
    std::uint32_t dayKey(std::string_view date) const;
    // The date text of a key; a plain day is written into `bytes`.
    std::string_view dateOf(std::uint32_t day, std::array<char, 16> &bytes) const;
    OrderKey orderKeyOf(const RowFacts &facts) const;
    RowFacts factsOf(const records::BudgetTransaction &transaction) const;
    void writeFacts(RowFacts &facts, const records::BudgetTransaction &transaction) const;
    // The keys of a row's tag names, appended to `keys`.
    void tagKeysOf(const records::BudgetTransaction &transaction, std::vector<std::uint32_t> &keys) const;
    std::uint32_t categoryKey(std::string_view categoryId) const;
    CategoryFacts categoryFactsOf(const records::Shared<records::BudgetCategory> &category) const;
    std::uint8_t typeCodeOf(const records::SharedText &type) const;
    RowFacts factsOf(const FeedRow &row) const;
    // The rows' meta entries that make a row a transfer or linked, by the first eight bytes of
    // the id; looked up per row instead of the whole meta.
    const TransactionRowMeta *flaggingMeta(const records::BudgetTransaction &transaction) const;
    void indexFlaggingMeta(const std::shared_ptr<const TransactionMetaMap> &meta);
    void refreshFlags(std::span<const records::BudgetTransaction> history);
    OrderKey orderKey(const FeedRow &row, std::uint32_t position) const;
    OrderKey historyKey(std::uint32_t index) const;
    static void sortKeys(std::vector<OrderKey> &keys);
    // The history's feed order when its days already come newest first (pages are read newest
    // day first) and only some days' rows are out of creation order: those days alone are
    // sorted and kept. False (nothing made) otherwise.
    bool takeDayOrder();
    // The history's feed order by keys packed in one number each, when every row's date is a
    // plain day; false (nothing made) otherwise.
    bool takePackedHistoryOrder();
    // The whole history's order in m_historyOrder: one run over every row.
    void takeWholeOrder();
    std::vector<FeedRow> ordered(std::vector<FeedRow> rows) const;
    // Finds whether the history rows are in feed order, and their positions in it when they
    // are not; made when a build needs it and kept while no row's place changes.
    void takeHistoryOrder();
    // Calls visit with each history row's position, in feed order (after takeHistoryOrder).
    template<class Visit>
    void visitHistoryInOrder(const Visit &visit) const;

    bool appendHistoryPage(const TransactionsFeedInput &input);
    void rebuild();
    void appendRows(std::vector<FeedRow> rows);
    // Puts each row the feed's list holds in its month and day as it is placed.
    class Grouper;
    void updateHistoryFacts(const TransactionsFeedInput &input, bool grewOnly);
    void takeHistoryTypes();
    // Whether rows changed in place since the last build; their facts are made again.
    bool redoEditedRows(const TransactionsFeedInput &input);
    void keepHistoryCaches(const TransactionsFeedInput &input, bool grewOnly);

    TransactionsFeedInput m_input;
    bool m_hasInput = false;
    TransactionsFeed m_feed;
    std::vector<FeedRow> m_spareRows;
    CategoryIndex m_categories;
    std::vector<TransactionTypeScope> m_activeTypes{TransactionTypeScope::All};
    unsigned m_historyTypes = 0;
    std::vector<RowFacts> m_facts;
    enum class OrderState : std::uint8_t { Unknown, InOrder, Permuted };
    OrderState m_orderState = OrderState::Unknown;
    // While Permuted: the stretches of rows not in feed order, each with its rows' positions in
    // order, one after the other in m_historyOrder; the rows between stand in place.
    struct OrderRun
    {
        std::uint32_t start = 0;
        std::uint32_t count = 0;
    };
    std::vector<OrderRun> m_orderRuns;
    std::vector<std::uint32_t> m_historyOrder;
    // Looked up by views, without making a text per row.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextKeys = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;
    // The category ids the facts refer to, each once.
    mutable TextKeys m_categoryKeys;
    // The same by the ids' first eight bytes, checked against the whole id: no hash of the
    // whole id per row.
    mutable std::unordered_map<std::uint64_t, std::uint32_t> m_categoryPrefixKeys;
    mutable std::vector<std::string> m_categoryKeyIds;
    // What was made of the shared copies rows held lately (rows share a few copies, so most are
    // found by the copy); holding a copy keeps it from being mistaken for a later one made at the
    // same place.
    template<class Handle, class Value, unsigned kSlotBits = 6>
    class CopyMemo
    {
    public:
        template<class Make>
        Value get(const Handle &handle, const Make &make)
        {
            // A slot per copy by its address: one compare for a copy seen before.
            const auto address = reinterpret_cast<std::uintptr_t>(handle.identity());
            auto &[copy, value] = m_copies[(address * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
            if (address != 0 && copy.sharesWith(handle))
                return value;
            const Value made = make();
            if (address != 0) {
                copy = handle;
                value = made;
            }
            return made;
        }

    private:
        std::array<std::pair<Handle, Value>, std::size_t(1) << kSlotBits> m_copies{};
    };
    // Every row reads its category: room enough that a household's categories seldom share a slot.
    mutable CopyMemo<records::Shared<records::BudgetCategory>, CategoryFacts, 8> m_categoryCopies;
    mutable CopyMemo<records::SharedText, std::uint32_t> m_dateCopies;
    // The dates that are not plain days, each once, by the keys the facts hold; views of them
    // hold while more are added.
    mutable TextKeys m_otherDateKeys;
    mutable std::deque<std::string> m_otherDates;
    mutable CopyMemo<records::SharedText, std::uint8_t> m_typeCopies;
    // The rows' tag names, each name once, by the keys the search index files rows under; only a
    // search reads them.
    mutable TextKeys m_tagNameKeys;
    mutable std::vector<std::string> m_tagNames;
    std::shared_ptr<const TransactionMetaMap> m_flagMeta;
    std::unordered_map<std::uint64_t, std::vector<const TransactionRowMeta *>> m_flagIndex;
    static constexpr std::size_t kFlagFilterWords = 1024; // a power of two
    std::vector<std::uint64_t> m_flagFilter = std::vector<std::uint64_t>(kFlagFilterWords);
    // What a search reads of the history rows, made on the first search (or ahead of it) and
    // kept while the history only grows.
    mutable HistorySearchIndex m_searchIndex;
    // Which category keys and tag names the current search matches, by their keys.
    std::vector<char> m_categoryHits;
    std::vector<char> m_tagHits;
    // Where each history id sits, made when search results need it.
    std::unordered_map<std::string, std::uint32_t> m_historyIndex;
    std::size_t m_historyIndexed = 0;
    mutable std::optional<std::unordered_map<std::string, std::size_t>> m_rowIndex;
};

} // namespace fenlark::transactions
