/*
 * Does calendar arithmetic on day keys and derives the change figures for net worth and
 * investments. Keys are split into unchecked numbers, months are normalized by carrying years, and
 * days are then stepped from the first of the month, so offsets may leave their usual ranges. Both
 * figures collect their values oldest first and end in statOf, which needs at least two of them.
 */
#include "features/insights/rules/TrendCalendar.h"

#include "backend/records/NetWorthHistoryPoint.h"
#include "ui/DateText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace fenlark::insights {

namespace {

// Rounds toward minus infinity where plain division rounds toward zero: -1 over 12 gives -1, not
// 0.
long long floorDiv(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The first of a month whose number may lie outside 1 to 12; invalid beyond QDate's range.
QDate firstOfMonth(long long year, long long month)
{
    const YearMonth ym = normalizeYearMonth(year, month);
    return QDate(ym.year, ym.month, 1);
}

double roundedToCents(double amount)
{
    return std::round(amount * 100) / 100;
}

ui::PageTone toneOf(double amount)
{
    // The amount arrives rounded to cents, so a change of a single cent has a tone and only zero
    // is muted.
    if (amount > 0.005)
        return ui::PageTone::Positive;
    if (amount < -0.005)
        return ui::PageTone::Negative;
    return ui::PageTone::Muted;
}

std::optional<TrendStat> statOf(std::vector<double> values, bool partial)
{
    if (values.size() < 2)
        return std::nullopt;
    const double amount = roundedToCents(values.back() - values.front());
    return TrendStat{amount, toneOf(amount), std::move(values), partial};
}

} // namespace

std::optional<DayParts> dayKeyParts(std::string_view dayKey)
{
    std::vector<int> numbers;
    for (std::size_t start = 0; start <= dayKey.size();) {
        // Without a further dash the piece runs to the end of the key, and start then moves past
        // the size, which ends the loop.
        const std::size_t dash = std::min(dayKey.find('-', start), dayKey.size());
        const std::string_view piece = dayKey.substr(start, dash - start);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece has to be consumed, so "3x" is dropped rather than read as 3.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
            numbers.push_back(value);
        start = dash + 1;
    }
    if (numbers.size() != 3)
        return std::nullopt;
    return DayParts{numbers[0], numbers[1], numbers[2]};
}

DayParts dayKeyPartsOr(std::string_view dayKey, QDate today)
{
    return dayKeyParts(dayKey).value_or(DayParts{today.year(), today.month(), today.day()});
}

YearMonth normalizeYearMonth(long long year, long long month)
{
    // Months counted from zero: (2025, 0) gives 24299, which is year 2024 with 11 months over, so
    // December 2024.
    const long long total = year * 12 + month - 1;
    const long long newYear = floorDiv(total, 12);
    return {int(newYear), int(total - 12 * newYear + 1)};
}

int daysInTrendMonth(long long year, long long month)
{
    return firstOfMonth(year, month).daysInMonth();
}

std::string dayKeyFromParts(long long year, long long month, long long day)
{
    // Stepping from the first avoids building a date such as 31 February, which QDate would
    // reject. An invalid first stays invalid and gives the empty key.
    const QDate date = firstOfMonth(year, month).addDays(day - 1);
    if (!date.isValid())
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

std::string dayKeyFromParts(const DayParts &parts)
{
    return dayKeyFromParts(parts.year, parts.month, parts.day);
}

QDate dateFromDayKey(std::string_view dayKey, QDate today)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    return date.isValid() ? date : today;
}

QString shortDayText(QDate date)
{
    return ui::DateText::day(date);
}

QString dayYearText(QDate date)
{
    return ui::DateText::dayWithYear(date);
}

QString monthNameText(QDate date)
{
    return ui::DateText::monthName(date);
}

QString monthYearText(QDate date)
{
    return ui::DateText::month(date);
}

std::optional<TrendStat> netWorthTrendStat(const std::optional<std::vector<records::NetWorthHistoryPoint>> &points)
{
    if (!points || points->size() < 2)
        return std::nullopt;
    const bool whole = std::all_of(points->begin(), points->end(),
                                   [](const auto &p) { return p.netWorth && std::isfinite(*p.netWorth); });
    std::vector<double> values;
    for (const auto &point : *points) {
        // One measure serves the entire series: a single point without a finite net worth switches
        // all of them to the available one, so a change of measure never shows up as a change in
        // value.
        const auto &value = whole ? point.netWorth : point.availableNetWorth;
        if (value && std::isfinite(*value))
            values.push_back(*value);
    }
    return statOf(std::move(values), !whole);
}

std::optional<TrendStat> investmentTrendStat(const std::optional<std::vector<DatedValue>> &total, std::string_view dayKey)
{
    if (!total || total->empty())
        return std::nullopt;
    std::vector<DatedValue> sorted = *total;
    // Keys of the form yyyy-MM-dd sort as text in date order; points of the same day keep their
    // given order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
    const std::optional<DayParts> day = dayKeyParts(dayKey);
    if (!day)
        return std::nullopt;
    const DayParts &today = *day;
    // The day rolls on in a shorter month: for 2025-05-31 the cutoff is 2025-03-03.
    const std::string cutoff = dayKeyFromParts(today.year, today.month - 3, today.day);
    // With a cutoff of 2025-03-15 and values of 100 on 03-10 and 120 on 03-20, the series is 100,
    // 120 and the change 20. When every point is older than the cutoff, only the last is carried
    // forward, and one value gives no figure.
    const auto firstKept = std::find_if(sorted.begin(), sorted.end(), [&](const auto &p) { return p.date >= cutoff; });
    std::vector<double> values;
    // The value on the cutoff day is the last one known before it.
    if (firstKept != sorted.begin() && (firstKept == sorted.end() || firstKept->date != cutoff))
        values.push_back(std::prev(firstKept)->value);
    for (auto it = firstKept; it != sorted.end(); ++it)
        values.push_back(it->value);
    return statOf(std::move(values), false);
}

} // namespace fenlark::insights
