#include "features/transactions/feed/page/TransactionsFeedBuilder.h"

#include "features/ledgerkit/feed/rules/FeedGroupBuilder.h"
#include "features/transactions/store/TransactionsQuery.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <unordered_set>

namespace fenlark::transactions {

using records::BudgetTransaction;

namespace {

constexpr std::size_t kTailCount = 8;
constexpr std::uint8_t kLoanPayment = 6;
// A row's type code is kept in three bits.
static_assert(allTypeScopes.size() <= kLoanPayment && kLoanPayment < 8);
using OrderKey = TransactionsFeedBuilder::OrderKey;

bool before(const OrderKey &a, const OrderKey &b)
{
    if (a.dateHigh != b.dateHigh)
        return a.dateHigh > b.dateHigh;
    if (a.dateLow != b.dateLow)
        return a.dateLow > b.dateLow;
    // Only texts past sixteen bytes carry their text; the first sixteen bytes are equal here.
    if ((!a.date.empty() || !b.date.empty()) && a.date != b.date)
        return a.date > b.date;
    return a.creation > b.creation;
}

// Orders `keys` as `less` does, in about linear time when few are out of place (a row created
// after its neighbours on the same day, a backfilled day): a key that breaks the order leaves
// with the one it broke against, the few that left are sorted and merged back. Too many out of
// place and `sortAll` orders them instead.
template<class Key, class Less, class SortAll>
void sortMostlySorted(std::vector<Key> &keys, const Less &less, const SortAll &sortAll)
{
    std::vector<Key> kept;
    std::vector<Key> left;
    kept.reserve(keys.size());
    const std::size_t most = keys.size() / 16 + 16;
    for (const Key &key : keys) {
        if (kept.empty() || !less(key, kept.back())) {
            kept.push_back(key);
            continue;
        }
        left.push_back(kept.back());
        kept.pop_back();
        left.push_back(key);
        if (left.size() > most) {
            sortAll(keys);
            return;
        }
    }
    std::sort(left.begin(), left.end(), less);
    std::merge(kept.begin(), kept.end(), left.begin(), left.end(), keys.begin(), less);
}

// Orders keys as std::stable_sort by `before` would. Equal keys keep the order of their
// positions, which is the order they came in.
void sortMostlySorted(std::vector<OrderKey> &keys)
{
    sortMostlySorted(
        keys, [](const OrderKey &a, const OrderKey &b) { return before(a, b) || (!before(b, a) && a.position < b.position); },
        [](std::vector<OrderKey> &all) { std::stable_sort(all.begin(), all.end(), before); });
}

// Where in a record a member (or the end of one) stands, for fetching records ahead of a pass.
template<class Member>
std::size_t memberOffset(Member member)
{
    static const BudgetTransaction probe;
    return std::size_t(reinterpret_cast<const char *>(member(probe)) - reinterpret_cast<const char *>(&probe));
}

double creationOf(const BudgetTransaction &t)
{
    return t.creationTime.value_or(-std::numeric_limits<double>::infinity());
}

// The type texts all differ in length, so one compare decides.
std::uint8_t typeCode(std::string_view type)
{
    static const auto byLength = [] {
        std::array<std::uint8_t, 32> codes{};
        for (std::size_t i = 1; i < allTypeScopes.size(); ++i)
            codes[rawValue(allTypeScopes[i]).size()] = std::uint8_t(i);
        codes[std::string_view("Loan Payment").size()] = kLoanPayment;
        return codes;
    }();
    if (type.size() >= byLength.size())
        return 0;
    const std::uint8_t candidate = byLength[type.size()];
    if (candidate == 0)
        return 0;
    const std::string_view expected = candidate == kLoanPayment ? std::string_view("Loan Payment") : rawValue(allTypeScopes[candidate]);
    return type == expected ? candidate : 0;
}

constexpr std::uint8_t code(TransactionTypeScope scope)
{
    for (std::size_t i = 0; i < allTypeScopes.size(); ++i)
        if (allTypeScopes[i] == scope)
            return std::uint8_t(i);
    return 0;
}

// Transfers, card payments and loan payments: the types that make a row a transfer.
constexpr bool isTransferTypeCode(std::uint8_t type)
{
    return type == code(TransactionTypeScope::Transfer) || type == code(TransactionTypeScope::CreditCardPayment)
        || type == kLoanPayment;
}

// A date of sixteen bytes or fewer, back from the two numbers it was packed into: a group's
// start needs its text without a visit to the record.
std::string_view unpackedDate(std::uint64_t high, std::uint64_t low, std::size_t size, std::array<char, 16> &bytes)
{
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = char(high >> (56 - 8 * i));
        bytes[8 + i] = char(low >> (56 - 8 * i));
    }
    return {bytes.data(), size};
}

// A plain day "yyyy-MM-dd" as the number yyyyMMdd, which orders as the text does; 0 for any
// other text.
std::uint32_t plainDayNumber(std::uint64_t high, std::uint64_t low, std::size_t size)
{
    if (size != 10 || (low & 0xFFFFFFFFFFFFull) != 0)
        return 0;
    std::array<char, 16> bytes;
    unpackedDate(high, low, size, bytes);
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const char c = bytes[i];
        if (i == 4 || i == 7) {
            if (c != '-')
                return 0;
            continue;
        }
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + std::uint32_t(c - '0');
    }
    return number;
}

// A feed place in one number: day and creation time descending, then history position. The
// creation time's bits are turned so that they order as the number does; -0 is 0, as it
// compares.
__extension__ typedef unsigned __int128 PackedKey;

std::uint64_t orderedBits(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
    return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

PackedKey packedKey(std::uint32_t day, double creation, std::uint32_t position)
{
    return (PackedKey(~day) << 96) | (PackedKey(~orderedBits(creation)) << 32) | position;
}

// Deals the keys into their days (a counting sort on the day, which keeps their order within a
// day) and sorts each day's few rows: histories whose pages overlap put many rows out of place.
// False, with nothing done, when the days lie too far apart for a count per day.
bool sortByDay(std::vector<PackedKey> &keys)
{
    const auto dayOf = [](PackedKey key) { return ~std::uint32_t(key >> 96); };
    std::uint32_t newest = 0;
    std::uint32_t oldest = ~std::uint32_t(0);
    for (const PackedKey key : keys) {
        newest = std::max(newest, dayOf(key));
        oldest = std::min(oldest, dayOf(key));
    }
    if (keys.empty() || std::size_t(newest - oldest) > keys.size() * 4 + 4096)
        return false;
    // Newest first: a day's place counts from the newest.
    std::vector<std::uint32_t> starts(std::size_t(newest - oldest) + 2);
    for (const PackedKey key : keys)
        ++starts[newest - dayOf(key) + 1];
    for (std::size_t d = 1; d < starts.size(); ++d)
        starts[d] += starts[d - 1];
    std::vector<PackedKey> dealt(keys.size());
    for (const PackedKey key : keys)
        dealt[starts[newest - dayOf(key)]++] = key;
    for (std::size_t from = 0; from < dealt.size();) {
        std::size_t to = from + 1;
        while (to < dealt.size() && dayOf(dealt[to]) == dayOf(dealt[from]))
            ++to;
        if (!std::is_sorted(dealt.begin() + std::ptrdiff_t(from), dealt.begin() + std::ptrdiff_t(to)))
            std::sort(dealt.begin() + std::ptrdiff_t(from), dealt.begin() + std::ptrdiff_t(to));
        from = to;
    }
    keys.swap(dealt);
    return true;
}

// Sorts keys that stand in ascending runs by merging neighbouring runs, pass by pass: pages of
// history that each came in order cost a pass per doubling of the runs, not a full sort.
void mergeRuns(std::vector<PackedKey> &keys)
{
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i] < keys[i - 1])
            bounds.push_back(i);
    bounds.push_back(keys.size());
    std::vector<PackedKey> other(keys.size());
    std::vector<PackedKey> *from = &keys;
    std::vector<PackedKey> *to = &other;
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const auto begin = from->begin();
            const std::size_t end = r + 2 < bounds.size() ? bounds[r + 2] : bounds[r + 1];
            std::merge(begin + std::ptrdiff_t(bounds[r]), begin + std::ptrdiff_t(bounds[r + 1]), begin + std::ptrdiff_t(bounds[r + 1]),
                       begin + std::ptrdiff_t(end), to->begin() + std::ptrdiff_t(bounds[r]));
            merged.push_back(end);
        }
        bounds = std::move(merged);
        std::swap(from, to);
    }
    if (from != &keys)
        keys.swap(other);
}

} // namespace

TransactionsFeedBuilder::RowFacts TransactionsFeedBuilder::factsOf(const BudgetTransaction &transaction) const
{
    RowFacts facts;
    writeFacts(facts, transaction);
    return facts;
}

void TransactionsFeedBuilder::writeFacts(RowFacts &facts, const BudgetTransaction &transaction) const
{
    facts.type = typeCodeOf(transaction.type);
    const TransactionRowMeta *meta = flaggingMeta(transaction);
    const auto flags = TransactionsQuery::rowFlags(
        transaction.isTransfer.value_or(false), transaction.linkedTransactionId.has_value(), isTransferTypeCode(facts.type),
        meta && meta->isTransfer.value_or(false), meta && meta->linkedTransactionId.has_value());
    facts.day = dayKeyOf(transaction.date);
    facts.amount = transaction.amount;
    facts.creation = creationOf(transaction);
    const CategoryFacts category = categoryFactsOf(transaction.category);
    facts.isSystemCategory = category.isSystem;
    facts.hasSplitLines = transaction.isCategorySplit && !transaction.categoryLines.empty();
    facts.category = std::min(category.key, kFarCategory);
    facts.isTransfer = flags.isTransfer;
    facts.isLinked = flags.isLinked;
}

void TransactionsFeedBuilder::tagKeysOf(const BudgetTransaction &transaction, std::vector<std::uint32_t> &keys) const
{
    for (const auto &tag : transaction.tags) {
        const std::string_view name = tag->name.view();
        auto found = m_tagNameKeys.find(name);
        if (found == m_tagNameKeys.end()) {
            found = m_tagNameKeys.emplace(std::string(name), std::uint32_t(m_tagNames.size())).first;
            m_tagNames.emplace_back(name);
        }
        keys.push_back(found->second);
    }
}

std::uint32_t TransactionsFeedBuilder::categoryKey(std::string_view categoryId) const
{
    const std::uint64_t prefix = packedText(categoryId, 0);
    if (const auto quick = m_categoryPrefixKeys.find(prefix);
        quick != m_categoryPrefixKeys.end() && m_categoryKeyIds[quick->second] == categoryId)
        return quick->second;
    if (const auto found = m_categoryKeys.find(categoryId); found != m_categoryKeys.end())
        return found->second;
    const auto key = std::uint32_t(m_categoryKeyIds.size());
    m_categoryKeys.emplace(std::string(categoryId), key);
    m_categoryKeyIds.emplace_back(categoryId);
    m_categoryPrefixKeys.try_emplace(prefix, key);
    return key;
}

std::uint8_t TransactionsFeedBuilder::typeCodeOf(const records::SharedText &type) const
{
    return m_typeCopies.get(type, [&type] { return typeCode(type); });
}

TransactionsFeedBuilder::CategoryFacts TransactionsFeedBuilder::categoryFactsOf(const records::Shared<records::BudgetCategory> &category) const
{
    return m_categoryCopies.get(category, [this, &category] {
        return CategoryFacts{categoryKey(category->id.view()), category->isSystem.value_or(false)};
    });
}

std::uint32_t TransactionsFeedBuilder::dayKeyOf(const records::SharedText &date) const
{
    // Rows of a day share the copy of its text: most are known by the copy, without a read of it.
    return m_dateCopies.get(date, [this, &date] { return dayKey(date.view()); });
}

std::uint32_t TransactionsFeedBuilder::dayKey(std::string_view date) const
{
    if (const std::uint32_t day = date.size() == 10 ? plainDayNumber(packedText(date, 0), packedText(date, 8), 10) : 0; day != 0)
        return day;
    auto found = m_otherDateKeys.find(date);
    if (found == m_otherDateKeys.end()) {
        found = m_otherDateKeys.emplace(std::string(date), kOtherDate | std::uint32_t(m_otherDates.size())).first;
        m_otherDates.emplace_back(date);
    }
    return found->second;
}

std::string_view TransactionsFeedBuilder::dateOf(std::uint32_t day, std::array<char, 16> &bytes) const
{
    if (day & kOtherDate)
        return m_otherDates[day & ~kOtherDate];
    // yyyyMMdd back to "yyyy-MM-dd".
    constexpr std::size_t digits[] = {9, 8, 6, 5, 3, 2, 1, 0};
    for (const std::size_t at : digits) {
        bytes[at] = char('0' + day % 10);
        day /= 10;
    }
    bytes[4] = bytes[7] = '-';
    return {bytes.data(), 10};
}

OrderKey TransactionsFeedBuilder::orderKeyOf(const RowFacts &facts) const
{
    std::array<char, 16> bytes;
    const std::string_view date = dateOf(facts.day, bytes);
    // Only a date past sixteen bytes is compared by its text: the rest is in the two numbers.
    return {packedText(date, 0), packedText(date, 8), date.size() > 16 ? date : std::string_view(), facts.creation, 0};
}

TransactionsFeedBuilder::RowFacts TransactionsFeedBuilder::factsOf(const FeedRow &row) const
{
    if (!row.fromSearch && row.index < m_facts.size())
        return m_facts[row.index];
    return factsOf(transaction(row));
}

TransactionsFeedBuilder::OrderKey TransactionsFeedBuilder::orderKey(const FeedRow &row, std::uint32_t position) const
{
    OrderKey key = orderKeyOf(factsOf(row));
    key.position = position;
    return key;
}

void TransactionsFeedBuilder::sortKeys(std::vector<OrderKey> &keys)
{
    // The history arrives newest first, so most builds find the order already right. Runs in
    // strictly the opposite order (a day's rows oldest first) are turned round first: with no
    // equal neighbours in them, that keeps the sort stable.
    for (std::size_t start = 0; start < keys.size();) {
        std::size_t end = start + 1;
        while (end < keys.size() && before(keys[end], keys[end - 1]))
            ++end;
        if (end - start > 1)
            std::reverse(keys.begin() + std::ptrdiff_t(start), keys.begin() + std::ptrdiff_t(end));
        start = end;
    }
    if (!std::is_sorted(keys.begin(), keys.end(), before))
        sortMostlySorted(keys);
}

TransactionsFeedBuilder::OrderKey TransactionsFeedBuilder::historyKey(std::uint32_t index) const
{
    OrderKey key = orderKeyOf(m_facts[index]);
    key.position = index;
    return key;
}

template<class Visit>
void TransactionsFeedBuilder::visitHistoryInOrder(const Visit &visit) const
{
    const auto count = std::uint32_t(m_facts.size());
    std::uint32_t i = 0;
    if (m_orderState == OrderState::Permuted) {
        const std::uint32_t *ordered = m_historyOrder.data();
        for (const OrderRun &run : m_orderRuns) {
            for (; i < run.start; ++i)
                visit(i);
            for (std::uint32_t k = 0; k < run.count; ++k)
                visit(*ordered++);
            i = run.start + run.count;
        }
    }
    for (; i < count; ++i)
        visit(i);
}

void TransactionsFeedBuilder::takeWholeOrder()
{
    m_orderRuns.assign(1, {0, std::uint32_t(m_facts.size())});
    m_orderState = OrderState::Permuted;
}

bool TransactionsFeedBuilder::takeDayOrder()
{
    const auto count = std::uint32_t(m_facts.size());
    m_orderRuns.clear();
    m_historyOrder.clear();
    const RowFacts *facts = m_facts.data();
    // A day's rows by creation descending, ties as they came: most days hold a few rows, which
    // an insertion sort moves in place.
    const auto sortDay = [&](std::uint32_t start, std::uint32_t end) {
        const std::size_t from = m_historyOrder.size();
        for (std::uint32_t i = start; i < end; ++i)
            m_historyOrder.push_back(i);
        const auto first = m_historyOrder.begin() + std::ptrdiff_t(from);
        const auto later = [facts](std::uint32_t a, std::uint32_t b) { return facts[a].creation > facts[b].creation; };
        // A day whose rows came oldest first is turned round: runs in strictly the opposite
        // order hold no ties, so turning them keeps the sort stable.
        for (auto run = first; run != m_historyOrder.end();) {
            auto runEnd = run + 1;
            while (runEnd != m_historyOrder.end() && later(*runEnd, *(runEnd - 1)))
                ++runEnd;
            std::reverse(run, runEnd);
            run = runEnd;
        }
        if (std::is_sorted(first, m_historyOrder.end(), later)) {
            m_orderRuns.push_back({start, end - start});
            return;
        }
        if (end - start > 32) {
            std::stable_sort(first, m_historyOrder.end(), later);
        } else {
            for (auto k = first + 1; k != m_historyOrder.end(); ++k) {
                const std::uint32_t row = *k;
                auto to = k;
                for (; to != first && later(row, *(to - 1)); --to)
                    *to = *(to - 1);
                *to = row;
            }
        }
        m_orderRuns.push_back({start, end - start});
    };
    std::uint32_t dayStart = 0;
    bool dayInOrder = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        const RowFacts &row = facts[i];
        // Other dates are told apart by their texts, and a NaN creation time ties with every other.
        if ((row.day & kOtherDate) || row.creation != row.creation) {
            m_orderRuns.clear();
            m_historyOrder.clear();
            return false;
        }
        if (i == 0)
            continue;
        const RowFacts &previous = facts[i - 1];
        if (row.day == previous.day) {
            dayInOrder = dayInOrder && !(row.creation > previous.creation);
            continue;
        }
        // A newer day after an older one: the days themselves are out of order.
        if (row.day > previous.day) {
            m_orderRuns.clear();
            m_historyOrder.clear();
            return false;
        }
        if (!dayInOrder)
            sortDay(dayStart, i);
        dayStart = i;
        dayInOrder = true;
    }
    if (!dayInOrder)
        sortDay(dayStart, count);
    m_orderState = m_orderRuns.empty() ? OrderState::InOrder : OrderState::Permuted;
    return true;
}

bool TransactionsFeedBuilder::takePackedHistoryOrder()
{
    const auto count = std::uint32_t(m_facts.size());
    std::vector<PackedKey> keys(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const RowFacts &facts = m_facts[i];
        // A NaN creation time ties with every other, which no number does.
        if ((facts.day & kOtherDate) || facts.creation != facts.creation)
            return false;
        const std::uint32_t day = facts.day;
        keys[i] = packedKey(day, facts.creation, i);
    }
    // Runs in the opposite order (a day's rows oldest first) are turned round, and within them
    // the rows that tie on day and creation turned back, so that they keep the order they came
    // in. No two keys are equal, so any correct sort gives the one order.
    const auto place = [](PackedKey key) { return key >> 32; };
    bool reversed = false;
    for (std::uint32_t start = 0; start < count;) {
        std::uint32_t end = start + 1;
        while (end < count && place(keys[end]) <= place(keys[end - 1]))
            ++end;
        if (end - start > 1 && place(keys[end - 1]) != place(keys[start])) {
            std::reverse(keys.begin() + start, keys.begin() + end);
            for (std::uint32_t tie = start; tie < end;) {
                std::uint32_t tieEnd = tie + 1;
                while (tieEnd < end && place(keys[tieEnd]) == place(keys[tie]))
                    ++tieEnd;
                std::reverse(keys.begin() + tie, keys.begin() + tieEnd);
                tie = tieEnd;
            }
            reversed = true;
        }
        start = end;
    }
    std::size_t outOfPlace = 0;
    for (std::uint32_t i = 1; i < count; ++i)
        outOfPlace += keys[i] < keys[i - 1];
    const auto sortAll = [](std::vector<PackedKey> &all) {
        if (!sortByDay(all))
            mergeRuns(all);
    };
    if (outOfPlace == 0 && !reversed) {
        m_orderState = OrderState::InOrder;
        m_historyOrder.clear();
        m_orderRuns.clear();
        return true;
    }
    // A few rows out of place are taken out and merged back; more are sorted whole.
    if (outOfPlace > count / 64 + 8)
        sortAll(keys);
    else if (outOfPlace > 0)
        sortMostlySorted(keys, std::less<PackedKey>(), sortAll);
    m_historyOrder.resize(count);
    for (std::uint32_t k = 0; k < count; ++k)
        m_historyOrder[k] = std::uint32_t(keys[k]);
    takeWholeOrder();
    return true;
}

void TransactionsFeedBuilder::takeHistoryOrder()
{
    if (m_orderState != OrderState::Unknown || takeDayOrder() || takePackedHistoryOrder())
        return;
    const auto count = std::uint32_t(m_facts.size());
    // Most histories arrive in feed order, or with each day's rows oldest first: runs in
    // strictly the opposite order are turned round (with no equal neighbours in them, that
    // keeps the order stable), and one look at neighbours tells whether that is all it takes.
    // Within a turned run the order holds by its making; between runs, the first row of each
    // must not belong before the last of the one before it.
    m_historyOrder.resize(count);
    bool reversed = false;
    bool sorted = true;
    std::uint32_t previousStart = 0;
    for (std::uint32_t start = 0; start < count;) {
        OrderKey first = historyKey(start); // in feed order, the run's last row
        std::uint32_t end = start + 1;
        for (; end < count; ++end) {
            const OrderKey key = historyKey(end);
            if (!before(key, first))
                break;
            first = key;
        }
        if (start > 0 && sorted)
            sorted = !before(first, historyKey(previousStart));
        reversed = reversed || end - start > 1;
        for (std::uint32_t k = start; k < end; ++k)
            m_historyOrder[k] = end - 1 - (k - start);
        previousStart = start;
        start = end;
    }
    if (sorted) {
        if (reversed) {
            takeWholeOrder();
        } else {
            m_orderState = OrderState::InOrder;
            m_historyOrder.clear();
            m_orderRuns.clear();
        }
        return;
    }
    std::vector<OrderKey> keys;
    keys.reserve(count);
    for (const std::uint32_t i : m_historyOrder)
        keys.push_back(historyKey(i));
    sortMostlySorted(keys);
    for (std::uint32_t k = 0; k < count; ++k)
        m_historyOrder[k] = keys[k].position;
    takeWholeOrder();
}

std::vector<FeedRow> TransactionsFeedBuilder::ordered(std::vector<FeedRow> rows) const
{
    std::vector<OrderKey> keys;
    keys.reserve(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i)
        keys.push_back(orderKey(rows[i], i));
    sortKeys(keys);
    std::vector<FeedRow> out;
    out.reserve(rows.size());
    for (const OrderKey &key : keys)
        out.push_back(rows[key.position]);
    return out;
}

const BudgetTransaction &TransactionsFeedBuilder::transaction(const FeedRow &row) const
{
    static const BudgetTransaction none;
    if (row.fromSearch)
        return row.index < m_input.searchResults.size() ? m_input.searchResults[row.index] : none;
    return row.index < m_input.history.size() ? m_input.history[row.index] : none;
}

bool TransactionsFeedBuilder::prepareSearch(std::size_t rows) const
{
    const auto &history = m_input.history;
    std::vector<std::uint32_t> lineKeys;
    std::vector<std::uint32_t> tagKeys;
    m_searchIndex.reserve(history.size());
    // What a search reads of a record stands from its tags on: the records some rows ahead are
    // fetched from there while this one is read, and the tag lists of those half as far ahead,
    // whose records are in by then.
    constexpr std::size_t ahead = 16;
    const std::size_t readFrom = memberOffset([](const BudgetTransaction &t) { return &t.tags; });
    constexpr std::size_t readTo = sizeof(BudgetTransaction);
    const std::size_t loaded = std::min(history.size(), m_facts.size());
    const std::size_t from = m_searchIndex.size();
    if (from >= loaded)
        return true;
    const std::size_t count = loaded - from > rows ? from + rows : loaded;
    for (std::size_t i = from; i < count; ++i) {
        if (i + ahead < count) {
            const char *next = reinterpret_cast<const char *>(&history[i + ahead]);
            for (std::size_t at = readFrom; at < readTo; at += 64)
                __builtin_prefetch(next + at);
            __builtin_prefetch(next + readTo - 1);
        }
        if (i + ahead / 2 < count && !history[i + ahead / 2].tags.empty())
            __builtin_prefetch(history[i + ahead / 2].tags.data());
        const RowFacts &facts = m_facts[i];
        // A split row is named by its lines' categories, any other by its own.
        lineKeys.clear();
        if (facts.hasSplitLines)
            for (const auto &line : history[i].categoryLines)
                lineKeys.push_back(categoryKey(line.categoryId.view()));
        else
            lineKeys.push_back(facts.category != kFarCategory ? std::uint32_t(facts.category) : categoryKey(history[i].category->id.view()));
        tagKeys.clear();
        tagKeysOf(history[i], tagKeys);
        m_searchIndex.append(history[i], lineKeys, tagKeys);
    }
    return count == loaded;
}

void TransactionsFeedBuilder::updateHistoryFacts(const TransactionsFeedInput &input, bool grewOnly)
{
    if (!grewOnly) {
        m_facts.clear();
        m_historyTypes = 0;
    }
    if (!grewOnly || m_facts.size() < input.history.size())
        m_orderState = OrderState::Unknown;
    m_facts.reserve(input.history.size());
    // A pass over many records: the ones some rows ahead are fetched while this one is read (the
    // members the facts read, which come first: all before the tags; a split row's lines apart;
    // the id only when some meta entry may flag the row).
    constexpr std::size_t ahead = 8;
    const std::size_t readFrom = m_flagIndex.empty() ? memberOffset([](const BudgetTransaction &t) { return &t.date; }) : 0;
    const std::size_t readBytes = memberOffset([](const BudgetTransaction &t) { return &t.tags; });
    const std::size_t count = input.history.size();
    for (std::size_t i = m_facts.size(); i < count; ++i) {
        if (i + ahead < count) {
            const char *next = reinterpret_cast<const char *>(&input.history[i + ahead]);
            for (std::size_t at = readFrom; at < readBytes; at += 64)
                __builtin_prefetch(next + at);
            __builtin_prefetch(next + readBytes - 1);
        }
        // The date's shared copy lies apart: fetched from a record whose own lines are in by now.
        if (i + ahead / 2 < count)
            __builtin_prefetch(input.history[i + ahead / 2].date.identity());
        // Written in place: a copy would read back in wide loads what was just written narrow.
        writeFacts(m_facts.emplace_back(), input.history[i]);
        m_historyTypes |= 1u << m_facts.back().type;
    }
    takeHistoryTypes();
}

void TransactionsFeedBuilder::takeHistoryTypes()
{
    std::vector<TransactionTypeScope> types{TransactionTypeScope::All};
    for (std::size_t i = 1; i < allTypeScopes.size(); ++i)
        if (m_historyTypes & (1u << i))
            types.push_back(allTypeScopes[i]);
    if (types != m_activeTypes)
        m_activeTypes = std::move(types);
}

bool TransactionsFeedBuilder::redoEditedRows(const TransactionsFeedInput &input)
{
    std::size_t firstEdited = input.history.size();
    bool typeChanged = false;
    for (const HistoryEdit &edit : input.historyEdits) {
        if (edit.revision <= m_input.historyRevision)
            continue;
        for (std::size_t i = edit.first; i <= edit.last && i < m_facts.size() && i < input.history.size(); ++i) {
            const RowFacts previous = m_facts[i];
            m_facts[i] = factsOf(input.history[i]);
            firstEdited = std::min(firstEdited, i);
            // The order holds while the row keeps its place in it.
            const RowFacts &now = m_facts[i];
            typeChanged = typeChanged || now.type != previous.type;
            if (now.day != previous.day || now.creation != previous.creation)
                m_orderState = OrderState::Unknown;
        }
    }
    if (firstEdited == input.history.size())
        return false;
    if (typeChanged) {
        m_historyTypes = 0;
        for (const RowFacts &facts : m_facts)
            m_historyTypes |= 1u << facts.type;
        takeHistoryTypes();
    }
    // What the search reads is made again from the first edited row on.
    m_searchIndex.truncate(firstEdited);
    return true;
}

void TransactionsFeedBuilder::indexFlaggingMeta(const std::shared_ptr<const TransactionMetaMap> &meta)
{
    if (meta == m_flagMeta)
        return;
    m_flagMeta = meta;
    m_flagIndex.clear();
    m_flagFilter.assign(m_flagFilter.size(), 0);
    if (!meta)
        return;
    for (const auto &[id, entry] : *meta) {
        if (!entry.isTransfer.value_or(false) && !entry.linkedTransactionId)
            continue;
        const std::uint64_t key = packedText(id.view(), 0);
        m_flagIndex[key].push_back(&entry);
        m_flagFilter[(key >> 6) & (kFlagFilterWords - 1)] |= std::uint64_t(1) << (key & 63);
    }
}

void TransactionsFeedBuilder::refreshFlags(std::span<const BudgetTransaction> history)
{
    for (std::size_t i = 0; i < m_facts.size() && i < history.size(); ++i) {
        const auto flags = TransactionsQuery::rowFlags(history[i], flaggingMeta(history[i]));
        m_facts[i].isTransfer = flags.isTransfer;
        m_facts[i].isLinked = flags.isLinked;
    }
}

const TransactionRowMeta *TransactionsFeedBuilder::flaggingMeta(const BudgetTransaction &transaction) const
{
    if (m_flagIndex.empty())
        return nullptr;
    // Most rows have no such entry; a bit per prefix tells most of them apart at once.
    const std::uint64_t key = packedText(transaction.id.view(), 0);
    if (!(m_flagFilter[(key >> 6) & (kFlagFilterWords - 1)] & (std::uint64_t(1) << (key & 63))))
        return nullptr;
    const auto found = m_flagIndex.find(key);
    if (found == m_flagIndex.end())
        return nullptr;
    for (const TransactionRowMeta *entry : found->second)
        if (entry->id == transaction.id)
            return entry;
    return nullptr;
}

void TransactionsFeedBuilder::keepHistoryCaches(const TransactionsFeedInput &input, bool grewOnly)
{
    if (!grewOnly) {
        m_searchIndex.clear();
        m_historyIndex.clear();
        m_historyIndexed = 0;
    }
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
    std::vector<std::string> tail;
    const std::size_t count = input.history.size();
    for (std::size_t i = count > kTailCount ? count - kTailCount : 0; i < count; ++i)
        tail.push_back(input.history[i].id.str());

    // The meta decides the transfer flags the facts keep.
    if (input.meta != m_flagMeta) {
        const bool hadFlags = !m_flagIndex.empty();
        indexFlaggingMeta(input.meta);
        if (hadFlags || !m_flagIndex.empty())
            refreshFlags(input.history);
    }
    if (!m_hasInput || input.historyRevision != m_input.historyRevision || m_facts.size() != input.history.size())
        updateHistoryFacts(input, grewOnly);
    // Rows changed in place since the last build: only their facts are made again.
    const bool edited = grewOnly && input.historyRevision != m_input.historyRevision && redoEditedRows(input);
    if (m_hasInput && m_input.sameAs(input)) {
        m_input.history = input.history;
        return Outcome::Unchanged;
    }
    keepHistoryCaches(input, grewOnly);
    m_rowIndex.reset();

    const std::size_t previousCount = m_input.history.size();
    const bool appended = grewOnly && !edited && appendHistoryPage(input);
    m_input = std::move(input);
    m_hasInput = true;
    // The index points into the input's own list, which the assignment above replaced.
    m_categories = indexCategories(m_input.categories);
    if (appended) {
        // Only the rows after the previous end are filtered, ordered and grouped.
        const PreparedQuery query(m_input.query, m_input.categories);
        const TransactionMetaMap &meta = m_input.metaMap();
        std::vector<FeedRow> rows;
        for (std::uint32_t i = std::uint32_t(previousCount); i < m_input.history.size(); ++i) {
            const BudgetTransaction &t = m_input.history[i];
            if (!m_input.scope.contains(t) || !query.matchesFilters(t, meta))
                continue;
            rows.push_back({i, false, m_facts[i].isTransfer, m_facts[i].isLinked});
        }
        m_feed.tailIds = std::move(tail);
        appendRows(ordered(std::move(rows)));
        return Outcome::Appended;
    }
    m_spareRows = std::move(m_feed.rows);
    m_feed = TransactionsFeed();
    m_feed.today = m_input.today;
    m_feed.tailIds = std::move(tail);
    rebuild();
    return Outcome::Rebuilt;
}

bool TransactionsFeedBuilder::appendHistoryPage(const TransactionsFeedInput &input)
{
    const TransactionsFeedInput &previous = m_input;
    if (!input.query.search.empty() || !(input.query == previous.query) || input.today != previous.today
        || !(input.scope == previous.scope))
        return false;
    if (input.history.size() <= previous.history.size())
        return false;
    if (input.exactMatchIds != previous.exactMatchIds || !(input.searchResults == previous.searchResults)
        || !(input.categories == previous.categories))
        return false;
    const bool sameMeta = input.meta == previous.meta || (input.meta && previous.meta && *input.meta == *previous.meta)
                       || (input.metaMap().empty() && previous.metaMap().empty());
    if (!sameMeta)
        return false;
    if (m_feed.rows.empty())
        return true;
    // The first new row that shows must not belong before the last shown one.
    const PreparedQuery query(input.query, input.categories);
    std::optional<OrderKey> first;
    for (std::size_t i = previous.history.size(); i < input.history.size(); ++i) {
        const BudgetTransaction &t = input.history[i];
        if (!input.scope.contains(t) || !query.matchesFilters(t, input.metaMap()))
            continue;
        const OrderKey key = orderKeyOf(m_facts[i]);
        if (!first || before(key, *first))
            first = key;
    }
    if (!first)
        return true;
    const FeedRow &lastRow = m_feed.rows.back();
    const BudgetTransaction &last = lastRow.fromSearch ? previous.searchResults[lastRow.index] : input.history[lastRow.index];
    const RowFacts lastFacts = lastRow.fromSearch ? factsOf(last) : m_facts[lastRow.index];
    return !before(*first, orderKeyOf(lastFacts));
}

class TransactionsFeedBuilder::Grouper
{
public:
    explicit Grouper(TransactionsFeedBuilder &builder)
        : m_builder(builder)
        , m_groups(builder.m_feed)
        , m_filtered(builder.m_input.query.filters.categoryIds)
        , m_scopedToCategory(builder.m_input.scope.kind() == FeedScope::Kind::Category)
        , m_narrowed(m_scopedToCategory || !m_filtered.empty())
    {
    }
    Grouper(const Grouper &) = delete;
    Grouper &operator=(const Grouper &) = delete;

    void add(std::size_t position, const RowFacts &facts)
    {
        FeedRow &row = m_builder.m_feed.rows[position];
        row.isTransfer = facts.isTransfer;
        row.isLinked = facts.isLinked;
        // Narrowed to categories, a split row adds to its month only its lines in them, as the
        // categories' own figures count it.
        double share = facts.amount;
        if (m_narrowed && facts.hasSplitLines) {
            share = 0;
            for (const auto &line : m_builder.transaction(row).categoryLines)
                if (lineCounts(line.categoryId.view()))
                    share += line.amount;
        }
        FeedRowFigures figures;
        figures.amount = facts.amount;
        figures.counted = share;
        if (!TransactionsQuery::isExcludedFromInOut(row.isLinked, facts.type == code(TransactionTypeScope::Transfer),
                                                    facts.type == code(TransactionTypeScope::CreditCardPayment),
                                                    facts.isSystemCategory)) {
            if (facts.type == code(TransactionTypeScope::Income))
                figures.income = share;
            else if (facts.type == code(TransactionTypeScope::Expense) || facts.type == code(TransactionTypeScope::Refund))
                figures.outflow = -share;
        }
        // The group key is made once per day, not per row.
        if (!m_started || facts.day != m_lastDay) {
            m_started = true;
            m_lastDay = facts.day;
            m_lastDate = m_builder.dateOf(facts.day, m_dateBytes);
            m_dayKey = FeedDayKey::of(m_lastDate);
        }
        m_groups.addPlaced(position, m_dayKey, figures, [this] { return m_lastDate; });
    }

private:
    bool lineCounts(std::string_view categoryId) const
    {
        return (!m_scopedToCategory || categoryId == m_builder.m_input.scope.id())
            && (m_filtered.empty() || m_filtered.count(std::string(categoryId)) > 0);
    }

    TransactionsFeedBuilder &m_builder;
    FeedGroupBuilder m_groups;
    const std::set<std::string> &m_filtered;
    const bool m_scopedToCategory;
    const bool m_narrowed;
    bool m_started = false;
    std::uint32_t m_lastDay = 0;
    std::array<char, 16> m_dateBytes{};
    std::string_view m_lastDate;
    FeedDayKey m_dayKey;
};

void TransactionsFeedBuilder::rebuild()
{
    const TransactionsFeedInput &input = m_input;
    const PreparedQuery query(input.query, input.categories);
    const TransactionMetaMap &meta = input.metaMap();
    const bool searching = query.hasSearch();
    const bool typed = input.query.type != TransactionTypeScope::All;
    const std::uint8_t wanted = code(input.query.type);

    std::unordered_set<std::string_view> exact(input.exactMatchIds.begin(), input.exactMatchIds.end());
    std::unordered_set<std::string_view> searchIds;
    if (searching)
        for (const auto &result : input.searchResults)
            searchIds.insert(result.id.view());

    // The last feed's list lends its room: no fresh pages for every keystroke.
    std::vector<FeedRow> kept = std::move(m_spareRows);
    std::vector<FeedRow> keptResults;
    const bool transfersOnly = input.query.filters.transfersOnly;
    const bool checksIds = !exact.empty() || !searchIds.empty();
    const bool scoped = input.scope.kind() != FeedScope::Kind::Ledger;
    const bool readsRecord = query.readsRecord() || scoped;
    // `hit`: the row's texts, names or amount match the search.
    const auto consider = [&](std::vector<FeedRow> &into, const BudgetTransaction *t, std::uint32_t index, bool fromSearch,
                              const RowFacts &facts, bool hit) {
        if (typed && facts.type != wanted)
            return false;
        if (transfersOnly && !facts.isTransfer)
            return false;
        const auto record = [&]() -> const BudgetTransaction & { return t ? *t : input.history[index]; };
        if (scoped && !input.scope.contains(record()))
            return false;
        if (query.readsRecord() && !query.matchesFilters(record(), meta, true))
            return false;
        const auto matchesSearch = [&] {
            return hit
                || (checksIds
                    && (exact.contains(record().id.view())
                        || (searchIds.contains(record().id.view())
                            && TransactionsQuery::tokensMatch(query.searchTokens(), record().description))));
        };
        if (searching && !matchesSearch())
            return false;
        into.push_back({index, fromSearch, facts.isTransfer, facts.isLinked});
        return true;
    };
    // The history rows the search matches, from what was made of them once; each category and
    // tag name is asked once, not once per row that carries it.
    const RowBits *hits = nullptr;
    if (searching && !input.history.empty()) {
        prepareSearch();
        for (const auto &category : input.categories)
            categoryKey(category.id.view());
        m_categoryHits.resize(m_categoryKeyIds.size());
        for (std::size_t key = 0; key < m_categoryKeyIds.size(); ++key)
            m_categoryHits[key] = query.categoryNameMatches(m_categoryKeyIds[key]);
        m_tagHits.resize(m_tagNames.size());
        for (std::size_t key = 0; key < m_tagNames.size(); ++key)
            m_tagHits[key] = query.tagNameMatches(m_tagNames[key]);
        hits = &m_searchIndex.match(query, m_categoryHits, m_tagHits);
    }
    // The history is visited in feed order, so the rows it keeps need no sort; search results
    // are sorted apart and merged in after history rows of the same place, as a stable sort of
    // both would put them.
    // When nothing but the search decides, a history row shows exactly when it matches: each
    // row is written and counted only when it does, with no branch to guess per row (its flags
    // are set as it is grouped).
    takeHistoryOrder();
    if (searching)
        for (std::uint32_t i = 0; i < input.searchResults.size(); ++i)
            if (!m_historyIndex.contains(input.searchResults[i].id.str())) {
                const BudgetTransaction &t = input.searchResults[i];
                consider(keptResults, &t, i, true, factsOf(t), query.matchesSearch(t, searchHaystack(t)));
            }
    const bool onlySearchDecides = hits && !checksIds && !readsRecord && !typed && !transfersOnly;
    if (keptResults.empty() && !onlySearchDecides) {
        // Nothing to merge in: each row is grouped as it is kept, in the one visit.
        m_feed.rows = std::move(kept);
        m_feed.rows.clear();
        m_feed.rows.reserve(m_facts.size());
        Grouper grouper(*this);
        visitHistoryInOrder([&](std::uint32_t i) {
            const RowFacts &facts = m_facts[i];
            if (consider(m_feed.rows, nullptr, i, false, facts, hits && hasRow(*hits, i)))
                grouper.add(m_feed.rows.size() - 1, facts);
        });
        return;
    }
    if (onlySearchDecides) {
        if (kept.size() < m_facts.size())
            kept.resize(m_facts.size());
        FeedRow *out = kept.data();
        std::size_t count = 0;
        visitHistoryInOrder([&](std::uint32_t i) {
            out[count] = {i, false, false, false};
            count += hasRow(*hits, i);
        });
        kept.resize(count);
    } else {
        kept.clear();
        kept.reserve(m_facts.size());
        visitHistoryInOrder(
            [&](std::uint32_t i) { consider(kept, nullptr, i, false, m_facts[i], hits && hasRow(*hits, i)); });
    }
    if (keptResults.empty()) {
        appendRows(std::move(kept));
        return;
    }
    keptResults = ordered(std::move(keptResults));
    std::vector<OrderKey> resultKeys;
    resultKeys.reserve(keptResults.size());
    for (const FeedRow &row : keptResults)
        resultKeys.push_back(orderKey(row, 0));
    std::vector<FeedRow> merged;
    merged.reserve(kept.size() + keptResults.size());
    std::size_t next = 0;
    for (const FeedRow &row : kept) {
        if (next < keptResults.size()) {
            const OrderKey key = orderKey(row, 0);
            while (next < keptResults.size() && before(resultKeys[next], key))
                merged.push_back(keptResults[next++]);
        }
        merged.push_back(row);
    }
    merged.insert(merged.end(), keptResults.begin() + std::ptrdiff_t(next), keptResults.end());
    appendRows(std::move(merged));
}

void TransactionsFeedBuilder::appendRows(std::vector<FeedRow> rows)
{
    TransactionsFeed &feed = m_feed;
    // A new feed takes the list as it is; its groups are made over it in place.
    const std::size_t first = feed.rows.size();
    if (feed.rows.empty())
        feed.rows = std::move(rows);
    else
        feed.rows.insert(feed.rows.end(), rows.begin(), rows.end());
    Grouper grouper(*this);
    for (std::size_t position = first; position < feed.rows.size(); ++position) {
        const FeedRow &row = feed.rows[position];
        RowFacts resultFacts;
        const RowFacts &facts = row.fromSearch || row.index >= m_facts.size() ? (resultFacts = factsOf(row)) : m_facts[row.index];
        grouper.add(position, facts);
    }
}

TransactionRowModel TransactionsFeedBuilder::rowModel(std::size_t index) const
{
    const FeedRow &row = m_feed.rows.at(index);
    return makeRowModel(transaction(row), m_categories, row.isTransfer, row.isLinked);
}

std::optional<std::size_t> TransactionsFeedBuilder::rowOf(std::string_view transactionId) const
{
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
