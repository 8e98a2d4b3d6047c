/*
 * Turns days into "yyyy-MM" keys, and keys into labels, day counts and tenses. Labels go through
 * DateText and fall back to the key's own text, while the day count parses the key itself and
 * answers 0 when that fails. monthTense builds today's key with monthKeyOf and then compares plain
 * text.
 */
#include "features/insights/rules/MonthKeys.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/insights/rules/TrendCalendar.h"
#include "ui/DateText.h"

#include <QDateTime>

#include <charconv>
#include <chrono>
#include <optional>

namespace fenlark::insights {

namespace {

std::optional<int> digitsValue(std::string_view text)
{
    int value = 0;
    // Tested first because from_chars alone would accept a leading minus and stop quietly at
    // trailing text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A run of digits too long for an int ends here, as from_chars reports it as out of range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The month of `monthKey` in one of DateText's forms; a key that does not read, as it is.
QString formatMonthKey(std::string_view monthKey, QString (*form)(const QDate &))
{
    const QDate first = ui::DateText::monthOfKey(monthKey);
    return first.isValid() ? form(first) : QString::fromUtf8(monthKey.data(), qsizetype(monthKey.size()));
}

} // namespace

QString tenseText(AnalyticsMonthTense tense)
{
    switch (tense) {
    case AnalyticsMonthTense::InProgress:
        return QStringLiteral("current");
    case AnalyticsMonthTense::Past:
        return QStringLiteral("past");
    case AnalyticsMonthTense::Future:
        break;
    }
    return QStringLiteral("future");
}

std::string monthKeyOf(QDate day)
{
    // Noon keeps the day whatever the zone's offset.
    const QDateTime noon(day, QTime(12, 0));
    return records::monthKeyFormatter().format(std::chrono::system_clock::time_point(std::chrono::milliseconds(noon.toMSecsSinceEpoch())));
}

QString monthNameLabel(std::string_view monthKey)
{
    return formatMonthKey(monthKey, ui::DateText::monthName);
}

QString monthYearLabel(std::string_view monthKey)
{
    return formatMonthKey(monthKey, ui::DateText::month);
}

int daysInMonthKey(std::string_view monthKey)
{
    // Splits at the first dash only, so any further dash lands in the month part and fails the
    // digit test. Padding is not required: "2025-3" reads as month 3.
    const std::size_t dash = monthKey.find('-');
    if (dash == std::string_view::npos)
        return 0;
    const auto year = digitsValue(monthKey.substr(0, dash));
    const auto month = digitsValue(monthKey.substr(dash + 1));
    if (!year || !month || *month < 1 || *month > 12)
        return 0;
    return daysInTrendMonth(*year, *month);
}

int daysLeftInMonth(QDate today, AnalyticsMonthTense tense)
{
    if (tense != AnalyticsMonthTense::InProgress || !today.isValid())
        return 0;
    // Today itself is not counted: 14 March leaves 17 days, and the last day of a month leaves 0.
    return std::max(today.daysInMonth() - today.day(), 0);
}

AnalyticsMonthTense monthTense(std::string_view monthKey, QDate today)
{
    const std::string todayKey = monthKeyOf(today);
    if (monthKey == todayKey)
        return AnalyticsMonthTense::InProgress;
    // Text order matches month order only for zero-padded keys: "2025-9" would sort after
    // "2025-10".
    return monthKey < std::string_view(todayKey) ? AnalyticsMonthTense::Past : AnalyticsMonthTense::Future;
}

} // namespace fenlark::insights
