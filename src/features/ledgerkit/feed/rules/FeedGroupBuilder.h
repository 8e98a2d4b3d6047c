#pragma once

#include "features/ledgerkit/feed/rules/FeedLabels.h"
#include "features/ledgerkit/feed/rules/TransactionsFeed.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace fenlark::transactions {

// Up to eight bytes of a text from `from` as a big-endian number: numbers order as the texts do.
inline std::uint64_t packedText(std::string_view text, std::size_t from)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t value = 0;
        if (from + 8 <= text.size()) {
            std::memcpy(&value, text.data() + from, 8);
        } else if (from < text.size()) {
            // A short rest (a date's last two bytes) byte by byte: a copy into a zeroed word and
            // a load of the whole word would wait for the copy's stores.
            for (std::size_t i = from; i < text.size(); ++i)
                value |= std::uint64_t(static_cast<unsigned char>(text[i])) << (56 - 8 * (i - from));
            return value;
        }
        return __builtin_bswap64(value);
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::uint64_t byte = from + i < text.size() ? static_cast<unsigned char>(text[from + i]) : 0;
        value |= byte << (8 * (7 - i));
    }
    return value;
}

// A row's date as two numbers that order as its text's first sixteen bytes do, so that rows of
// one day are told apart without a text compare (a longer text is compared whole).
struct FeedDayKey
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool isLong = false;

    static FeedDayKey of(std::string_view date) { return {packedText(date, 0), packedText(date, 8), date.size() > 16}; }
};

// What a row adds to its feed and its month.
struct FeedRowFigures
{
    double amount = 0;  // as stored: the feed's visible total
    double counted = 0; // to the month's net total: the amount, or the share of it the feed is about
    double income = 0;
    double outflow = 0; // a refund's is negative
};

// The one builder of a feed's groups: takes the shown rows in the order their list gives them and
// puts each in its month (the first seven characters of its date) and day (its whole date), a new
// group starting wherever the date moves on; sums the months' figures and counts the rows that
// can be selected (those not linked). Days are labelled as the ledger labels them for the feed's
// today ("Today", the weekday and date in today's year, with the year in any other) unless the
// list labels them itself. Continues the feed it is given: a page of older rows extends its last
// month and day. Main thread only.
class FeedGroupBuilder
{
public:
    using DayLabel = std::function<QString(std::string_view date)>;

    explicit FeedGroupBuilder(TransactionsFeed &feed, DayLabel dayLabel = {});

    // Adds the next row. `date` gives its date text; it is asked only when the row starts a
    // group, so that a long list need not visit its records.
    template<class Date>
    void add(const FeedRow &row, const FeedDayKey &key, const FeedRowFigures &figures, const Date &date)
    {
        m_feed.rows.push_back(row);
        addPlaced(m_feed.rows.size() - 1, key, figures, date);
    }
    // The same for the next row when the feed's list already holds it, at `position`: a list
    // that is taken whole is grouped where it lies.
    template<class Date>
    void addPlaced(std::size_t position, const FeedDayKey &key, const FeedRowFigures &figures, const Date &date)
    {
        const bool newMonth = m_feed.months.empty() || (key.high & kMonthMask) != m_monthHigh;
        const bool newDay = newMonth || key.high != m_dayHigh || key.low != m_dayLow
                         || (key.isLong && m_feed.days.back().id != std::string_view(date()));
        if (newDay)
            startGroups(newMonth, std::string_view(date()), key, position);
        count(m_feed.rows[position], figures);
    }

private:
    // The first seven bytes of a date: its month key.
    static constexpr std::uint64_t kMonthMask = ~std::uint64_t(0xFF);

    void startGroups(bool newMonth, std::string_view date, const FeedDayKey &key, std::size_t position);
    void count(const FeedRow &row, const FeedRowFigures &figures)
    {
        ++m_feed.days.back().rowCount;
        if (!row.isLinked)
            ++m_feed.selectableCount;
        FeedMonth &month = m_feed.months.back();
        month.total += figures.counted;
        month.incomeTotal += figures.income;
        month.outflowTotal += figures.outflow;
        m_feed.visibleTotal += figures.amount;
    }

    TransactionsFeed &m_feed;
    DayLabel m_dayLabel;
    std::string_view m_year;
    // The open month and day as numbers, so that a row continuing them costs no text compare.
    std::uint64_t m_monthHigh = 0;
    std::uint64_t m_dayHigh = 0;
    std::uint64_t m_dayLow = 0;
};

} // namespace fenlark::transactions
