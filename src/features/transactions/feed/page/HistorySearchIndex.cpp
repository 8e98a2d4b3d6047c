#include "features/transactions/feed/page/HistorySearchIndex.h"

#include "backend/records/BudgetTransaction.h"
#include "features/transactions/store/TransactionsQuery.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fenlark::transactions {

namespace {

// The places the scan tries at once. It reads up to a block past a row's texts: the next
// rows, or after the last row as much room.
constexpr std::size_t kBlock = 16;
// The bytes of a row's texts, at a guess: a bank's description and a title.
constexpr std::size_t kTextGuess = 64;

// Letters and digits each have a bit of their own; every other byte shares one of the rest.
constexpr bool hasOwnCharBit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr unsigned charBit(char c)
{
    if (c >= 'a' && c <= 'z')
        return unsigned(c - 'a');
    if (c >= '0' && c <= '9')
        return 26 + unsigned(c - '0');
    return 36 + unsigned(static_cast<unsigned char>(c)) % 28;
}

std::uint64_t charMask(std::string_view text)
{
    static constexpr auto bits = [] {
        std::array<std::uint64_t, 256> table{};
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = std::uint64_t(1) << charBit(char(c));
        return table;
    }();
    // Two masks, so that the bytes' loads do not wait on one another.
    std::uint64_t even = 0;
    std::uint64_t odd = 0;
    std::size_t i = 0;
    for (; i + 2 <= text.size(); i += 2) {
        even |= bits[static_cast<unsigned char>(text[i])];
        odd |= bits[static_cast<unsigned char>(text[i + 1])];
    }
    if (i < text.size())
        even |= bits[static_cast<unsigned char>(text[i])];
    return even | odd;
}

// Whether the `length` bytes at `text` hold `part` (two bytes or more). Sixteen places are tried
// at once by their first and last byte; the bytes after `text + length` are read but never
// matched.
bool holds(const char *text, std::size_t length, std::string_view part)
{
    const std::size_t size = part.size();
    if (size > length)
        return false;
    const std::size_t last = length - size; // the last place it may start
    // The bytes between the first and the last: a few, where a call would cost more than the compare.
    const auto middleMatches = [middle = part.data() + 1, middleSize = size - 2](const char *at) {
        for (std::size_t k = 0; k < middleSize; ++k)
            if (at[k] != middle[k])
                return false;
        return true;
    };
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(part.front());
    const __m128i final = _mm_set1_epi8(part.back());
    for (std::size_t i = 0; i <= last; i += kBlock) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + size - 1));
        auto places = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, final))));
        if (last - i < kBlock - 1)
            places &= (1u << (last - i + 1)) - 1;
        for (; places != 0; places &= places - 1) {
            const std::size_t at = i + std::size_t(std::countr_zero(places));
            if (middleMatches(text + at + 1))
                return true;
        }
    }
    return false;
#else
    for (std::size_t i = 0; i <= last; ++i)
        if (text[i] == part.front() && text[i + size - 1] == part.back()
            && middleMatches(text + i + 1))
            return true;
    return false;
#endif
}

void addRows(RowBits &bits, const std::vector<std::uint32_t> &rows)
{
    for (const std::uint32_t row : rows)
        bits[row >> 6] |= std::uint64_t(1) << (row & 63);
}

} // namespace

void HistorySearchIndex::setPadding(bool padded)
{
    if (padded == m_padded)
        return;
    if (padded)
        m_text.append(kBlock, '\0');
    else
        m_text.resize(m_text.size() - kBlock);
    m_padded = padded;
}

void HistorySearchIndex::reserve(std::size_t rows)
{
    if (rows <= m_ends.capacity())
        return;
    const std::size_t added = rows - size();
    m_text.reserve(m_text.size() + added * kTextGuess + kBlock);
    m_ends.reserve(rows);
    m_chars.reserve(rows);
    m_amounts.reserve(rows);
}

void HistorySearchIndex::append(const records::BudgetTransaction &row, std::span<const std::uint32_t> categoryKeys,
                                std::span<const std::uint32_t> tagKeys)
{
    setPadding(false);
    const auto index = std::uint32_t(m_ends.size());
    const std::size_t start = m_text.size();
    appendSearchHaystack(m_text, row);
    m_ends.push_back(std::uint32_t(m_text.size()));
    m_chars.push_back(charMask(std::string_view(m_text).substr(start)));
    m_text.push_back('\0');
    m_amounts.push_back(row.amount);
    const auto file = [index](std::vector<std::vector<std::uint32_t>> &lists, std::uint32_t key) {
        if (key >= lists.size())
            lists.resize(std::size_t(key) + 1);
        // A name twice on one row (two split lines of one category) lists the row once.
        if (lists[key].empty() || lists[key].back() != index)
            lists[key].push_back(index);
    };
    for (const std::uint32_t key : categoryKeys)
        file(m_categoryRows, key);
    for (const std::uint32_t key : tagKeys)
        file(m_tagRows, key);
}

void HistorySearchIndex::truncate(std::size_t rows)
{
    if (rows >= size())
        return;
    setPadding(false);
    m_text.resize(rows == 0 ? 0 : m_ends[rows - 1] + 1);
    m_ends.resize(rows);
    m_chars.resize(rows);
    m_amounts.resize(rows);
    for (auto *lists : {&m_categoryRows, &m_tagRows})
        for (auto &list : *lists)
            while (!list.empty() && list.back() >= rows)
                list.pop_back();
    m_lastText.clear();
    m_lastRows = 0;
}

void HistorySearchIndex::matchTexts(std::string_view search)
{
    const std::size_t rows = size();
    const std::size_t words = (rows + 63) / 64;
    // Typing on narrows the last answer: a row without the shorter text cannot hold the longer.
    // Rows added since are all tried.
    const std::size_t known = !m_lastText.empty() && search.starts_with(m_lastText) ? std::min(m_lastRows, rows) : 0;
    m_textHits.resize(words, 0);
    const std::uint64_t wanted = charMask(search);
    const bool decidedByMask = search.size() == 1 && hasOwnCharBit(search.front());
    const char *text = m_text.data();
    for (std::size_t word = 0; word < words; ++word) {
        const std::size_t from = word * 64;
        // The rows of this word that may match: the last answer's, and every row past what it knew.
        const auto firstRows = [from](std::size_t end) {
            return end <= from ? 0 : end - from >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << (end - from)) - 1;
        };
        const std::uint64_t open = (m_textHits[word] | ~firstRows(known)) & firstRows(rows);
        if (open == 0) {
            m_textHits[word] = 0;
            continue;
        }
        // The rows that hold every character of the search: a few open rows are looked at one
        // by one, many are counted without a branch per row.
        std::uint64_t candidates = 0;
        const std::uint64_t *chars = m_chars.data() + from;
        if (std::popcount(open) < 16) {
            for (std::uint64_t left = open; left != 0; left &= left - 1) {
                const int bit = std::countr_zero(left);
                if ((chars[bit] & wanted) == wanted)
                    candidates |= std::uint64_t(1) << bit;
            }
        } else {
            const std::size_t count = std::min<std::size_t>(64, rows - from);
            for (std::size_t bit = 0; bit < count; ++bit)
                candidates |= std::uint64_t((chars[bit] & wanted) == wanted) << bit;
            candidates &= open;
        }
        if (!decidedByMask) {
            for (std::uint64_t left = candidates; left != 0; left &= left - 1) {
                const std::size_t bit = std::size_t(std::countr_zero(left));
                const std::size_t row = from + bit;
                const std::size_t start = row == 0 ? 0 : m_ends[row - 1] + 1;
                const std::size_t length = m_ends[row] - start;
                const bool hit = search.size() == 1 ? std::memchr(text + start, search.front(), length) != nullptr
                                                    : holds(text + start, length, search);
                if (!hit)
                    candidates &= ~(std::uint64_t(1) << bit);
            }
        }
        m_textHits[word] = candidates;
    }
    m_lastText.assign(search);
    m_lastRows = rows;
}

const RowBits &HistorySearchIndex::match(const PreparedQuery &query, const std::vector<char> &categoryHits,
                                         const std::vector<char> &tagHits)
{
    const std::string &search = query.query().search;
    const std::size_t rows = size();
    if (search.empty()) {
        m_hits.assign((rows + 63) / 64, ~std::uint64_t(0));
        if (rows % 64 != 0)
            m_hits.back() = (std::uint64_t(1) << (rows % 64)) - 1;
        return m_hits;
    }
    setPadding(true);
    matchTexts(search);
    m_hits = m_textHits;
    for (std::size_t key = 0; key < categoryHits.size() && key < m_categoryRows.size(); ++key)
        if (categoryHits[key])
            addRows(m_hits, m_categoryRows[key]);
    for (std::size_t key = 0; key < tagHits.size() && key < m_tagRows.size(); ++key)
        if (tagHits[key])
            addRows(m_hits, m_tagRows[key]);
    if (query.hasAmount())
        for (std::size_t row = 0; row < rows; ++row)
            if (query.matchesAmount(m_amounts[row]))
                m_hits[row >> 6] |= std::uint64_t(1) << (row & 63);
    return m_hits;
}

} // namespace fenlark::transactions
