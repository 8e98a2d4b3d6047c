/*
 * Turns a history, search results and a query into rows grouped by day and month, with totals.
 * `refresh` compares the new input with the stored one, then leaves the feed, extends it or starts
 * it afresh; both building paths order rows with `feedOrder` and group them in `appendRows`. Rows
 * hold indexes into the stored input rather than transactions, so the input and the feed must
 * change together. Search texts, the id index and the type bits outlive a build as long as the
 * history only grows.
 */
#include "features/transactions/feed/TransactionsFeedBuilder.h"

#include "features/transactions/feed/FeedLabels.h"
#include "features/transactions/filter/TransactionsQuery.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace fenlark::transactions {

using records::BudgetTransaction;

namespace {

constexpr std::size_t kTailCount = 8;

struct OrderKey
{
    std::string_view date;
    double creation;
    std::uint32_t position;
};

double creationOf(const BudgetTransaction &t)
{
    // Minus infinity puts rows without a creation time after the timed rows of the same date.
    return t.creationTime.value_or(-std::numeric_limits<double>::infinity());
}

// Whether `a` comes before `b` in feed order, positions aside.
bool before(std::string_view aDate, double aCreation, std::string_view bDate, double bCreation)
{
    if (aDate != bDate)
        return aDate > bDate;
    return aCreation > bCreation;
}

// Bit i stands for scope i. Index 0 is skipped because `updateActiveTypes` adds All itself, and an
// unknown type gives 0, which adds nothing.
unsigned typeBit(std::string_view type)
{
    for (std::size_t i = 1; i < allTypeScopes.size(); ++i)
        if (rawValue(allTypeScopes[i]) == type)
            return 1u << i;
    return 0;
}

std::string_view monthKeyOf(std::string_view date)
{
    return date.substr(0, std::min<std::size_t>(7, date.size()));
}

} // namespace

std::vector<std::uint32_t> TransactionsFeedBuilder::feedOrder(const std::vector<const BudgetTransaction *> &rows)
{
    std::vector<OrderKey> keys;
    keys.reserve(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i)
        keys.push_back({rows[i]->date.view(), creationOf(*rows[i]), i});
    // Rows equal in date and creation compare false both ways, so the stable sort keeps them in
    // their given order. Dates of March 4, 6 and 5 give the positions 1, 2, 0.
    const auto less = [](const OrderKey &a, const OrderKey &b) { return before(a.date, a.creation, b.date, b.creation); };
    // The history arrives newest first, so most builds find the order already right.
    if (!std::is_sorted(keys.begin(), keys.end(), less))
        std::stable_sort(keys.begin(), keys.end(), less);
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const auto &key : keys)
        order.push_back(key.position);
    return order;
}

// The reference points into the stored input, so it must not be kept across a `refresh`.
const BudgetTransaction &TransactionsFeedBuilder::transaction(const FeedRow &row) const
{
    static const BudgetTransaction none;
    if (row.fromSearch)
        return row.index < m_input.searchResults.size() ? m_input.searchResults[row.index] : none;
    return row.index < m_input.history.size() ? m_input.history[row.index] : none;
}

const std::string &TransactionsFeedBuilder::haystack(std::uint32_t index) const
{
    const auto &history = m_input.history;
    // The first call makes the texts of the whole history, and later calls add only those of rows
    // that have come since. This relies on `keepHistoryCaches` clearing the list whenever earlier
    // rows may have changed.
    if (m_haystacks.size() < history.size()) {
        m_haystacks.reserve(history.size());
        for (std::size_t i = m_haystacks.size(); i < history.size(); ++i)
            m_haystacks.push_back(searchHaystack(history[i]));
    }
    return m_haystacks[index];
}

void TransactionsFeedBuilder::updateActiveTypes(const TransactionsFeedInput &input, bool grewOnly)
{
    // `m_input` still holds the previous history here, so its size marks the first unseen row:
    // growing from 100 to 150 rows reads only 100 to 149. Starting from 0 also clears the bits,
    // since a type may have gone.
    const std::size_t from = grewOnly && m_hasInput ? m_input.history.size() : 0;
    if (from == 0)
        m_historyTypes = 0;
    for (std::size_t i = from; i < input.history.size(); ++i)
        m_historyTypes |= typeBit(input.history[i].type);
    std::vector<TransactionTypeScope> types{TransactionTypeScope::All};
    for (std::size_t i = 1; i < allTypeScopes.size(); ++i)
        if (m_historyTypes & (1u << i))
            types.push_back(allTypeScopes[i]);
    if (types != m_activeTypes)
        m_activeTypes = std::move(types);
}

void TransactionsFeedBuilder::keepHistoryCaches(const TransactionsFeedInput &input, bool grewOnly)
{
    if (!grewOnly) {
        m_haystacks.clear();
        m_historyIndex.clear();
        m_historyIndexed = 0;
    }
    // Only search results are looked up in the index, so it is not filled without them.
    // `m_historyIndexed` remembers how far it got, and a later call catches up from there. When an
    // id repeats, its first row stays.
    if (input.searchResults.empty())
        return;
    for (; m_historyIndexed < input.history.size(); ++m_historyIndexed)
        m_historyIndex.try_emplace(input.history[m_historyIndexed].id.str(), std::uint32_t(m_historyIndexed));
}

TransactionsFeedBuilder::Outcome TransactionsFeedBuilder::refresh(TransactionsFeedInput input)
{
    // The history only grew at its end since the last build: what was made of its rows holds.
    const bool grewOnly = m_hasInput && input.historyRewriteRevision <= m_input.historyRevision
                       && input.history.size() >= m_input.history.size();
    // Must run before `m_input` is replaced, because it measures growth against the old history.
    if (!m_hasInput || input.historyRevision != m_input.historyRevision)
        updateActiveTypes(input, grewOnly);

    std::vector<std::string> tail;
    const std::size_t count = input.history.size();
    // With 20 rows this takes the ids of rows 12 to 19; a history of eight or fewer gives all of
    // its ids.
    for (std::size_t i = count > kTailCount ? count - kTailCount : 0; i < count; ++i)
        tail.push_back(input.history[i].id.str());

    if (m_hasInput && m_input.sameAs(input)) {
        m_input.history = input.history;
        return Outcome::Unchanged;
    }
    keepHistoryCaches(input, grewOnly);
    // The index maps ids to feed positions, which are about to change; `rowOf` makes it again when
    // asked.
    m_rowIndex.reset();

    // The check and the old row count both need the previous input, so they come before the move
    // below.
    const bool appended = grewOnly && appendHistoryPage(input);
    const std::size_t previousCount = m_input.history.size();
    const bool categoriesChanged = !m_hasInput || !(m_input.categories == input.categories);
    m_input = std::move(input);
    m_hasInput = true;
    if (categoriesChanged || appended)
        m_categories = indexCategories(m_input.categories);
    if (appended) {
        // Only the rows after the previous end are filtered, ordered and grouped.
        const PreparedQuery query(m_input.query, m_input.categories);
        const TransactionMetaMap &meta = m_input.metaMap();
        // `added` and `positions` run in parallel, since `feedOrder` answers with places in
        // `added`, not in the history. If rows 100 and 102 pass and the order is 1, 0, the feed
        // gets 102 and then 100.
        std::vector<const BudgetTransaction *> added;
        std::vector<std::uint32_t> positions;
        for (std::size_t i = previousCount; i < m_input.history.size(); ++i)
            if (query.matchesFilters(m_input.history[i], meta)) {
                added.push_back(&m_input.history[i]);
                positions.push_back(std::uint32_t(i));
            }
        std::vector<FeedRow> rows;
        for (std::uint32_t k : feedOrder(added)) {
            const auto flags = TransactionsQuery::rowFlags(*added[k], meta);
            rows.push_back({positions[k], false, flags.isTransfer, flags.isLinked});
        }
        m_feed.tailIds = std::move(tail);
        appendRows(rows);
        return Outcome::Appended;
    }
    m_feed = TransactionsFeed();
    // Set before `rebuild`, because `appendRows` takes today and the year for its day labels from
    // the feed.
    m_feed.today = m_input.today;
    m_feed.tailIds = std::move(tail);
    rebuild();
    return Outcome::Rebuilt;
}

// Tells whether the new rows can simply follow the shown ones. Anything that could alter a row
// already shown, such as the query, today, the metadata or the categories, must be equal. The
// caller has already made sure that the earlier history rows are unchanged.
bool TransactionsFeedBuilder::appendHistoryPage(const TransactionsFeedInput &input)
{
    const TransactionsFeedInput &previous = m_input;
    if (!input.query.search.empty() || !(input.query == previous.query) || input.today != previous.today)
        return false;
    if (input.history.size() <= previous.history.size())
        return false;
    if (input.exactMatchIds != previous.exactMatchIds || !(input.searchResults == previous.searchResults)
        || !(input.categories == previous.categories))
        return false;
    // The cheap pointer comparison comes first, then the contents; a missing map counts the same
    // as an empty one.
    const bool sameMeta = input.meta == previous.meta || (input.meta && previous.meta && *input.meta == *previous.meta)
                       || (input.metaMap().empty() && previous.metaMap().empty());
    if (!sameMeta)
        return false;
    if (m_feed.rows.empty())
        return true;
    // The first new row that shows must not belong before the last shown one.
    const PreparedQuery query(input.query, input.categories);
    const BudgetTransaction *first = nullptr;
    std::vector<const BudgetTransaction *> added;
    for (std::size_t i = previous.history.size(); i < input.history.size(); ++i)
        if (query.matchesFilters(input.history[i], input.metaMap()))
            added.push_back(&input.history[i]);
    if (added.empty())
        return true;
    // Checking the first new row in feed order is enough, as the others come after it. A tie with
    // the last shown row may still be appended, because a full sort would also keep the later
    // history row behind.
    first = added[feedOrder(added).front()];
    const FeedRow &lastRow = m_feed.rows.back();
    const BudgetTransaction &last =
        lastRow.fromSearch ? previous.searchResults[lastRow.index] : input.history[lastRow.index];
    return !before(first->date.view(), creationOf(*first), last.date.view(), creationOf(last));
}

void TransactionsFeedBuilder::rebuild()
{
    const TransactionsFeedInput &input = m_input;
    const PreparedQuery query(input.query, input.categories);
    const TransactionMetaMap &meta = input.metaMap();
    const bool searching = query.hasSearch();

    // These views point into the strings of `m_input`, which stays unchanged while the rebuild
    // runs.
    std::unordered_set<std::string_view> exact(input.exactMatchIds.begin(), input.exactMatchIds.end());
    std::unordered_set<std::string_view> searchIds;
    if (searching)
        for (const auto &result : input.searchResults)
            searchIds.insert(result.id.view());

    std::vector<const BudgetTransaction *> kept;
    std::vector<FeedRow> keptRows;
    // Filters apply to every row, even an exact match. While searching, a row must then be an
    // exact match, be a search result whose description matches the tokens, or match by its own
    // text. `kept` and `keptRows` grow together so that one order serves both.
    const auto consider = [&](const BudgetTransaction &t, FeedRow row, const std::string *hay) {
        if (!query.matchesFilters(t, meta))
            return;
        if (searching && !exact.contains(t.id.view())
            && !(searchIds.contains(t.id.view()) && TransactionsQuery::tokensMatch(query.searchTokens(), t.description))
            && !query.matchesSearch(t, hay ? std::string_view(*hay) : std::string_view(searchHaystack(t))))
            return;
        const auto flags = TransactionsQuery::rowFlags(t, meta);
        row.isTransfer = flags.isTransfer;
        row.isLinked = flags.isLinked;
        kept.push_back(&t);
        keptRows.push_back(row);
    };
    for (std::uint32_t i = 0; i < input.history.size(); ++i)
        consider(input.history[i], {i, false, false, false}, searching ? &haystack(i) : nullptr);
    if (searching)
        for (std::uint32_t i = 0; i < input.searchResults.size(); ++i)
            if (!m_historyIndex.contains(input.searchResults[i].id.str())) {
                const std::string hay = searchHaystack(input.searchResults[i]);
                consider(input.searchResults[i], {i, true, false, false}, &hay);
            }

    std::vector<FeedRow> ordered;
    ordered.reserve(keptRows.size());
    for (std::uint32_t k : feedOrder(kept))
        ordered.push_back(keptRows[k]);
    appendRows(ordered);
}

// Groups rows by comparing each with the last month and day, so `rows` must be in feed order and
// follow what the feed holds. A page that begins within the last shown day extends that day
// instead of opening a second one.
void TransactionsFeedBuilder::appendRows(const std::vector<FeedRow> &rows)
{
    TransactionsFeed &feed = m_feed;
    const std::string_view today = feed.today;
    const std::string_view year = today.substr(0, std::min<std::size_t>(4, today.size()));
    feed.rows.reserve(feed.rows.size() + rows.size());
    for (const FeedRow &row : rows) {
        const BudgetTransaction &t = transaction(row);
        const std::string_view date = t.date.view();
        const std::string_view monthKey = monthKeyOf(date);
        if (feed.months.empty() || feed.months.back().id != monthKey) {
            FeedMonth month;
            month.id = std::string(monthKey);
            month.label = feedMonthLabel(monthKey);
            month.firstDay = std::uint32_t(feed.days.size());
            feed.months.push_back(std::move(month));
        }
        FeedMonth &month = feed.months.back();
        // The count is tested first: a new month always opens a day, and `days` may still be empty
        // then.
        if (month.dayCount == 0 || feed.days.back().id != date) {
            FeedDay day;
            day.id = std::string(date);
            day.label = feedDayLabel(date, today, year);
            day.isFirstInMonth = month.dayCount == 0;
            day.firstRow = std::uint32_t(feed.rows.size());
            feed.days.push_back(std::move(day));
            ++month.dayCount;
        }
        feed.rows.push_back(row);
        ++feed.days.back().rowCount;
        if (!row.isLinked)
            ++feed.selectableCount;
        if (!TransactionsQuery::isExcludedFromInOut(t, row.isLinked)) {
            if (t.type == "Income")
                month.incomeTotal += t.amount;
            else if (t.type == "Expense" || t.type == "Refund/Return")
                month.outflowTotal -= t.amount;
        }
        // Counts every shown row, including those left out of income and outflow.
        feed.visibleTotal += t.amount;
    }
}

TransactionRowModel TransactionsFeedBuilder::rowModel(std::size_t index) const
{
    // An index past the end throws `std::out_of_range`.
    const FeedRow &row = m_feed.rows.at(index);
    return makeRowModel(transaction(row), m_categories, row.isTransfer, row.isLinked);
}

std::optional<std::size_t> TransactionsFeedBuilder::rowOf(std::string_view transactionId) const
{
    // Made on the first lookup after a build, so builds that nobody queries do not pay for it.
    if (!m_rowIndex) {
        m_rowIndex.emplace();
        m_rowIndex->reserve(m_feed.rows.size());
        for (std::size_t i = 0; i < m_feed.rows.size(); ++i)
            (*m_rowIndex)[transaction(m_feed.rows[i]).id.str()] = i;
    }
    const auto found = m_rowIndex->find(std::string(transactionId));
    return found == m_rowIndex->end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

bool TransactionsFeedBuilder::isSelectable(std::string_view transactionId) const
{
    const auto index = rowOf(transactionId);
    // An id that is not shown is not selectable either.
    return index && !m_feed.rows[*index].isLinked;
}

std::vector<std::string> TransactionsFeedBuilder::selectableIds() const
{
    std::vector<std::string> ids;
    ids.reserve(m_feed.selectableCount);
    for (const FeedRow &row : m_feed.rows)
        if (!row.isLinked)
            ids.push_back(transaction(row).id.str());
    return ids;
}

} // namespace fenlark::transactions
