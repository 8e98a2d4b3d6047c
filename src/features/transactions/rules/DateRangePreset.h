#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace fenlark::transactions {

// The quick ranges of the date filter, in the order they are offered.
enum class DateRangePreset { ThisMonth, LastMonth, Last30, Last90, ThisYear, Last12Months };

inline constexpr std::array<DateRangePreset, 6> kDateRangePresets{
    DateRangePreset::ThisMonth, DateRangePreset::LastMonth, DateRangePreset::Last30,
    DateRangePreset::Last90,    DateRangePreset::ThisYear,  DateRangePreset::Last12Months};

// Both bounds are whole local days, inclusive.
struct DayRange
{
    QDate start;
    QDate end;
    bool operator==(const DayRange &) const = default;
};

// "thisMonth", "lastMonth", ...: the key a menu or a saved filter names a preset by.
QString presetKey(DateRangePreset preset);
std::optional<DateRangePreset> presetFromKey(const QString &key);
// "This month", "Last 30 days", ...
QString presetLabel(DateRangePreset preset);
// The preset's days as seen on `today`. Month steps clamp the day to the shorter month
// (29 February less twelve months is 28 February); a step the calendar cannot make gives today.
DayRange presetRange(DateRangePreset preset, QDate today);
// The preset whose range on `today` is exactly start...end, for marking the one in force.
std::optional<DateRangePreset> presetMatching(QDate start, QDate end, QDate today);

} // namespace fenlark::transactions
