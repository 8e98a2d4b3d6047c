/*
 * Opens the month and day groups of a feed while the inline add methods count rows into them. The
 * constructor picks up the feed's last groups, so that added rows can continue them. The feed's
 * today must be set before construction and stay unchanged while the builder lives, since the year
 * is a view into that text.
 */
#include "features/ledgerkit/feed/rules/FeedGroupBuilder.h"

#include <algorithm>

namespace fenlark::transactions {

FeedGroupBuilder::FeedGroupBuilder(TransactionsFeed &feed, DayLabel dayLabel)
    : m_feed(feed)
    , m_dayLabel(std::move(dayLabel))
    , m_year(std::string_view(feed.today).substr(0, std::min<std::size_t>(4, feed.today.size())))
{
    // A month id such as "2026-03" fills seven bytes and leaves the eighth zero, just as a masked
    // row key does, so the two compare equal.
    if (!feed.months.empty())
        m_monthHigh = packedText(feed.months.back().id, 0);
    if (!feed.days.empty()) {
        const FeedDayKey open = FeedDayKey::of(feed.days.back().id);
        m_dayHigh = open.high;
        m_dayLow = open.low;
    }
}

void FeedGroupBuilder::startGroups(bool newMonth, std::string_view date, const FeedDayKey &key, std::size_t position)
{
    if (newMonth) {
        FeedMonth month;
        month.id = std::string(feedMonthKey(date));
        month.label = feedMonthLabel(month.id);
        month.firstDay = std::uint32_t(m_feed.days.size());
        m_feed.months.push_back(std::move(month));
        m_monthHigh = key.high & kMonthMask;
    }
    // Taken after the push above, which may move the months.
    FeedMonth &month = m_feed.months.back();
    FeedDay day;
    day.id = std::string(date);
    day.label = m_dayLabel ? m_dayLabel(date) : feedDayLabel(date, m_feed.today, m_year);
    day.isFirstInMonth = month.dayCount == 0;
    day.firstRow = std::uint32_t(position);
    m_feed.days.push_back(std::move(day));
    ++month.dayCount;
    m_dayHigh = key.high;
    m_dayLow = key.low;
}

} // namespace fenlark::transactions
