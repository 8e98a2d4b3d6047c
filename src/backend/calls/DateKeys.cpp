#include "backend/calls/DateKeys.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace fenlark::backend {

namespace {

// A decimal integer with an optional sign and nothing else.
std::optional<long long> parseInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string dateKey(std::chrono::system_clock::time_point moment)
{
    // The zone is read again at every call, so a change of the device's zone applies at once.
    ::tzset();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local = {};
    if (!::localtime_r(&seconds, &local))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string todayKey(const platform::Clock &clock)
{
    return dateKey(std::chrono::system_clock::time_point(std::chrono::milliseconds(clock.nowMs())));
}

std::string todayKey()
{
    return dateKey(std::chrono::system_clock::now());
}

std::string shiftedMonthKey(std::string_view monthKey)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= monthKey.size();) {
        const std::size_t dash = std::min(monthKey.find('-', start), monthKey.size());
        if (dash > start)
            pieces.push_back(monthKey.substr(start, dash - start));
        start = dash + 1;
    }
    if (pieces.size() != 2)
        return std::string(monthKey);
    const auto year = parseInteger(pieces[0]);
    const auto month = parseInteger(pieces[1]);
    if (!year || !month)
        return std::string(monthKey);
    // Pieces hold no dash, so neither number is negative and neither step can overflow.
    const long long shiftedYear = *month == 1 ? *year - 1 : *year;
    const long long shiftedMonth = *month == 1 ? 12 : *month - 1;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld", shiftedYear, shiftedMonth);
    return text;
}

} // namespace fenlark::backend
