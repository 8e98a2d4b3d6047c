/*
 * Turns a month key and today's date into the day keys of a cash-flow request. The key is parsed
 * to its first day, the span is cut at today for the month in progress, and the six-month range
 * then borrows its end from the month range. Nothing throws on a bad key: the result falls back to
 * today.
 */
#include "features/insights/store/CashFlowRanges.h"

#include "features/insights/rules/MonthKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace fenlark::insights {

namespace {

std::string dayKey(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The key's first day: the pieces between "-" that are whole decimal numbers must be exactly a
// year and a month.
std::optional<QDate> firstDayOf(std::string_view monthKey)
{
    // Pieces that are not numbers are skipped, not refused: "2025-03" and "2025-03-x" both give
    // 2025 and 3, while "2025-03-12" gives three numbers and no date.
    std::vector<int> numbers;
    std::size_t from = 0;
    while (from <= monthKey.size()) {
        const std::size_t to = std::min(monthKey.find('-', from), monthKey.size());
        const std::string_view piece = monthKey.substr(from, to - from);
        int value = 0;
        const char *end = piece.data() + piece.size();
        if (!piece.empty() && std::from_chars(piece.data(), end, value).ptr == end)
            numbers.push_back(value);
        from = to + 1;
    }
    if (numbers.size() != 2)
        return std::nullopt;
    const QDate first(numbers[0], numbers[1], 1);
    if (!first.isValid())
        return std::nullopt;
    return first;
}

CashFlowResolvedRange allToday(QDate today)
{
    const std::string key = dayKey(today);
    return {key, key, key, key};
}

// `first` moved on by `days` less one, or `first` itself when that day cannot be formed.
QDate lastOfSpan(QDate first, int days)
{
    // The first day counts as one of the span: 12 days from 1 March end on 12 March.
    const QDate end = first.addDays(days - 1);
    return end.isValid() ? end : first;
}

} // namespace

CashFlowResolvedRange resolveCashFlowMonthRange(std::string_view monthKey, QDate today)
{
    const std::optional<QDate> first = firstDayOf(monthKey);
    if (!first)
        return allToday(today);
    const QDate previousFirst = first->addMonths(-1);
    if (!previousFirst.isValid())
        return allToday(today);
    const int length = first->daysInMonth();
    const int elapsed = monthKey == monthKeyOf(today) ? today.day() : length;
    const QDate end = lastOfSpan(*first, elapsed);
    // A whole March 2025 has 31 days, but February has 28, so the comparison ends on 28 February;
    // on 12 March both spans have 12 days.
    const QDate comparisonEnd = lastOfSpan(previousFirst, std::min(previousFirst.daysInMonth(), elapsed));
    return {dayKey(*first), dayKey(end), dayKey(previousFirst), dayKey(comparisonEnd)};
}

CashFlowResolvedRange resolveCashFlowSixMonthRange(std::string_view monthKey, QDate today)
{
    CashFlowResolvedRange month = resolveCashFlowMonthRange(monthKey, today);
    const std::optional<QDate> first = firstDayOf(monthKey);
    // Five months back, because the month itself is the sixth: "2025-03" starts on 1 October 2024.
    const QDate start = first ? first->addMonths(-5) : QDate();
    if (!start.isValid())
        return month;
    const std::string startKey = dayKey(start);
    return {startKey, month.endDate, startKey, month.endDate};
}

} // namespace fenlark::insights
