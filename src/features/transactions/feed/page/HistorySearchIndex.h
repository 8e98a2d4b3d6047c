#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::transactions {

class PreparedQuery;

// A set of history rows by index, one bit each.
using RowBits = std::vector<std::uint64_t>;

inline bool hasRow(const RowBits &rows, std::size_t index)
{
    return (rows[index >> 6] >> (index & 63)) & 1;
}

// What a search of the loaded history reads, made once per row and kept while the rows stand:
// their lower-cased texts side by side, the characters each holds as bits, their amounts, and
// for every name (a category or tag name, by the key its owner gives it) the rows it names. A
// keystroke asks each name once instead of each row, and reads a row's texts only when they
// hold every character of the search. Main thread only.
class HistorySearchIndex
{
public:
    std::size_t size() const { return m_ends.size(); }
    // Room for `rows` rows in all, their texts at a guess.
    void reserve(std::size_t rows);
    // The next history row; `categoryKeys` name it (its split lines' categories, or its own),
    // `tagKeys` are its tags' names.
    void append(const records::BudgetTransaction &row, std::span<const std::uint32_t> categoryKeys,
                std::span<const std::uint32_t> tagKeys);
    // Forgets the rows from `rows` on (they are appended again).
    void truncate(std::size_t rows);
    void clear() { truncate(0); }

    // The rows whose texts hold the query's search text, whose names match (by key, as
    // `categoryHits` and `tagHits` tell; keys past their end match nothing), or whose amount
    // matches: the search stages of `PreparedQuery::matchesSearch`. Typing on narrows the last
    // answer's text matches. The result holds until the next call.
    const RowBits &match(const PreparedQuery &query, const std::vector<char> &categoryHits, const std::vector<char> &tagHits);

private:
    void matchTexts(std::string_view search);
    void setPadding(bool padded);

    // Each row's texts end at its end offset, followed by a NUL no search holds, so no hit
    // spans two rows; the last is followed by room the scan may read past a row's end.
    std::string m_text;
    bool m_padded = false;
    std::vector<std::uint32_t> m_ends;
    std::vector<std::uint64_t> m_chars;
    std::vector<double> m_amounts;
    std::vector<std::vector<std::uint32_t>> m_categoryRows;
    std::vector<std::vector<std::uint32_t>> m_tagRows;
    // The last search text and the rows whose texts held it.
    std::string m_lastText;
    std::size_t m_lastRows = 0;
    RowBits m_textHits;
    RowBits m_hits;
};

} // namespace fenlark::transactions
