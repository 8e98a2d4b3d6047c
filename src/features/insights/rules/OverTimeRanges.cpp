/*
 * Resolves a named preset and a day key into a range of day keys, together with the earlier range
 * it is compared with, and packs both into a request entry. One table ties presets to their texts
 * and drives the lookup in both directions as well as the full list. Out-of-range days and months
 * are passed on freely, because dayKeyFromParts rolls them into the neighbouring months. The
 * comparison days of the rolling presets are derived from the start, so the start has to be set
 * first.
 */
#include "features/insights/rules/OverTimeRanges.h"

#include "features/insights/rules/TrendCalendar.h"

#include <algorithm>
#include <array>

namespace fenlark::insights {

namespace {

using Preset = OverTimeRange::Preset;

// The order here is the order in which presets() returns its ranges.
constexpr std::array<std::pair<Preset, std::string_view>, 5> kPresets{{
    {Preset::LastFourWeeks, "last-4-weeks"},
    {Preset::LastThreeMonths, "last-3-months"},
    {Preset::LastTwelveMonths, "last-12-months"},
    {Preset::MonthToDate, "month-to-date"},
    {Preset::YearToDate, "year-to-date"},
}};

// The key `days` days before `key`.
std::string lessDays(const std::string &key, int days)
{
    const DayParts p = dayKeyParts(key).value_or(DayParts{});
    return dayKeyFromParts(p.year, p.month, p.day - days);
}

std::string lessMonths(const std::string &key, int months)
{
    const DayParts p = dayKeyParts(key).value_or(DayParts{});
    return dayKeyFromParts(p.year, p.month - months, p.day);
}

} // namespace

std::string_view OverTimeRange::rawValue(Preset preset)
{
    for (const auto &[value, text] : kPresets)
        if (value == preset)
            return text;
    return {};
}

std::optional<OverTimeRange::Preset> OverTimeRange::presetFrom(std::string_view raw)
{
    for (const auto &[value, text] : kPresets)
        if (text == raw)
            return value;
    return std::nullopt;
}

OverTimeRange OverTimeRange::resolve(Preset preset, std::string_view dayKey, QDate today)
{
    const auto [y, m, d] = dayKeyPartsOr(dayKey, today);
    OverTimeRange range{preset, {}, dayKeyParts(dayKey) ? std::string(dayKey) : dayKeyFromParts(y, m, d), {}, {}};
    switch (preset) {
    case Preset::LastFourWeeks:
        // 27 days back plus the end day itself makes 28: for 2025-03-28 the range starts on
        // 2025-03-01 and the comparison runs from 2025-02-01 to 2025-02-28.
        range.start = dayKeyFromParts(y, m, d - 27);
        range.comparisonEnd = lessDays(range.start, 1);
        range.comparisonStart = lessDays(range.comparisonEnd, 27);
        break;
    case Preset::LastThreeMonths:
        // The same day number three months back, rolled on when that month is shorter.
        range.start = dayKeyFromParts(y, m - 3, d);
        range.comparisonEnd = lessDays(range.start, 1);
        // Counted from the rolled start, not from the end day: 2025-05-31 starts on 2025-03-03, so
        // its comparison runs from 2024-12-03 to 2025-03-02.
        range.comparisonStart = lessMonths(range.start, 3);
        break;
    case Preset::LastTwelveMonths:
        // Minus one day less is one day later, which keeps the end's day number from counting
        // twice: 2025-06-15 starts on 2024-06-16.
        range.start = lessDays(dayKeyFromParts(y, m - 12, d), -1);
        range.comparisonEnd = lessDays(range.start, 1);
        range.comparisonStart = lessMonths(range.start, 12);
        break;
    case Preset::MonthToDate: {
        range.start = dayKeyFromParts(y, m, 1);
        // In January the month before is number 0; building a key and reading it back carries it
        // to December of the previous year.
        const DayParts k = dayKeyParts(dayKeyFromParts(y, m - 1, 1)).value_or(DayParts{});
        const YearMonth prior = normalizeYearMonth(k.year, k.month);
        range.comparisonStart = dayKeyFromParts(prior.year, prior.month, 1);
        // Cut to the shorter month, so 2025-03-31 compares with February up to the 28th.
        range.comparisonEnd = dayKeyFromParts(prior.year, prior.month, std::min(d, daysInTrendMonth(prior.year, prior.month)));
        break;
    }
    case Preset::YearToDate:
        range.start = dayKeyFromParts(y, 1, 1);
        range.comparisonStart = dayKeyFromParts(y - 1, 1, 1);
        // Not cut to the month: 29 February reads 1 March of the year before.
        range.comparisonEnd = dayKeyFromParts(y - 1, m, d);
        break;
    }
    return range;
}

std::vector<OverTimeRange> OverTimeRange::presets(std::string_view dayKey, QDate today)
{
    std::vector<OverTimeRange> ranges;
    ranges.reserve(kPresets.size());
    for (const auto &[preset, raw] : kPresets)
        ranges.push_back(resolve(preset, dayKey, today));
    return ranges;
}

backend::BackendArgs OverTimeRange::requestEntry() const
{
    backend::BackendArgs entry;
    entry.set("preset", std::string(rawValue(preset)))
        .set("startDate", start)
        .set("endDate", end)
        .set("comparisonStartDate", comparisonStart)
        .set("comparisonEndDate", comparisonEnd);
    return entry;
}

} // namespace fenlark::insights
