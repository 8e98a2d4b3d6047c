/*
 * Translates date presets to and from their keys, labels and day ranges. The range is computed
 * from the day passed in, never from a clock, so the same inputs give the same days. Reverse
 * lookups try the presets in their offered order and compare against the forward functions, so a
 * new preset needs its cases there and a place in that list.
 */
#include "features/transactions/rules/DateRangePreset.h"

#include <QCoreApplication>

namespace fenlark::transactions {

namespace {

struct PresetTr
{
    Q_DECLARE_TR_FUNCTIONS(DateRangePreset)
};

// Date arithmetic yields an invalid QDate when it cannot make the step; this puts today in its
// place.
QDate orToday(QDate date, QDate today)
{
    return date.isValid() ? date : today;
}

} // namespace

QString presetKey(DateRangePreset preset)
{
    switch (preset) {
    case DateRangePreset::ThisMonth: return QStringLiteral("thisMonth");
    case DateRangePreset::LastMonth: return QStringLiteral("lastMonth");
    case DateRangePreset::Last30: return QStringLiteral("last30");
    case DateRangePreset::Last90: return QStringLiteral("last90");
    case DateRangePreset::ThisYear: return QStringLiteral("thisYear");
    case DateRangePreset::Last12Months: return QStringLiteral("last12Months");
    }
    // Reached only by a value outside the enum, which gets a null string.
    return {};
}

std::optional<DateRangePreset> presetFromKey(const QString &key)
{
    for (DateRangePreset preset : kDateRangePresets) {
        if (presetKey(preset) == key)
            return preset;
    }
    return std::nullopt;
}

QString presetLabel(DateRangePreset preset)
{
    switch (preset) {
    case DateRangePreset::ThisMonth: return PresetTr::tr("This month");
    case DateRangePreset::LastMonth: return PresetTr::tr("Last month");
    case DateRangePreset::Last30: return PresetTr::tr("Last 30 days");
    case DateRangePreset::Last90: return PresetTr::tr("Last 90 days");
    case DateRangePreset::ThisYear: return PresetTr::tr("This year");
    case DateRangePreset::Last12Months: return PresetTr::tr("Last 12 months");
    }
    return {};
}

DayRange presetRange(DateRangePreset preset, QDate today)
{
    const QDate monthStart = orToday(QDate(today.year(), today.month(), 1), today);
    switch (preset) {
    case DateRangePreset::ThisMonth: return {monthStart, today};
    case DateRangePreset::LastMonth:
        // The day before this month's first is the last of the previous month, whatever its
        // length: on 15 March 2024 the range is 1 to 29 February.
        return {orToday(monthStart.addMonths(-1), today), orToday(monthStart.addDays(-1), today)};
    // Both ends count, so 30 days means going back 29: on 30 March the range starts on 1 March.
    case DateRangePreset::Last30: return {orToday(today.addDays(-29), today), today};
    case DateRangePreset::Last90: return {orToday(today.addDays(-89), today), today};
    case DateRangePreset::ThisYear: return {orToday(QDate(today.year(), 1, 1), today), today};
    case DateRangePreset::Last12Months: return {orToday(today.addMonths(-12), today), today};
    }
    return {today, today};
}

std::optional<DateRangePreset> presetMatching(QDate start, QDate end, QDate today)
{
    for (DateRangePreset preset : kDateRangePresets) {
        // Ranges can coincide, and the first preset in the list then wins. On 10 January, this
        // month and this year both run from 1 to 10 January, and this month is returned.
        if (presetRange(preset, today) == DayRange{start, end})
            return preset;
    }
    return std::nullopt;
}

} // namespace fenlark::transactions
