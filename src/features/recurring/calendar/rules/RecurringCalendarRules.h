#pragma once

#include "backend/records/RecurringCalendarOccurrence.h"
#include "backend/records/RecurringSeriesItem.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/calls/LocalizedNameCollator.h"

// The month calendar's rules: its grid of UTC days, the texts of its days and amounts, which
// occurrences went unseen and the month's money in and out.
namespace fenlark::recurring::calendar {

using Occurrence = records::RecurringCalendarOccurrence;

// A "yyyy-MM-dd" key as a day of the grid's calendar (Gregorian, UTC): four-digit year, two-digit
// month and day, a real date; none for any other text.
std::optional<QDate> parseDayKey(std::string_view text);

// A month's weeks from the locale's first weekday (Sunday in US English): day numbers, 0 for a
// blank.
struct MonthGrid
{
    int leadingBlanks = 0;
    int dayCount = 0;
    std::vector<std::array<int, 7>> weeks;

    bool operator==(const MonthGrid &) const = default;
};

// The grid of "yyyy-MM"; a key that does not read gives the grid of `fallback`'s month, starting
// on `fallback`'s weekday (the current instant stands in for the first day).
MonthGrid monthGrid(std::string_view monthKey, QDate fallback);

// The grid's column heads in its order: "Sun", "Mon", ... in US English.
QStringList weekdayNames();

// "2025-03" and 7 give "2025-03-07".
std::string dayKey(std::string_view monthKey, int day);

// "March 2025"; the key itself when it does not read.
QString monthTitle(std::string_view monthKey);
// "Fri, Mar 7"; the text itself when it does not read.
QString shortDayText(std::string_view date);

// Whole days from `today` to `date`, or none when either does not read.
std::optional<std::int64_t> dayDistance(std::string_view date, std::string_view today);
// "3 days late" (only for a not-seen occurrence in the past), "Today", "Tomorrow",
// "in 5 days" (2 to 7), "Yesterday"; an empty text otherwise.
QString relativeDayText(std::string_view date, std::string_view today, bool notSeen);

bool isInflow(std::string_view direction);
// The magnitude, negative unless the occurrence comes in.
double signedAmount(const Occurrence &occurrence);

using MissedDates = std::map<std::string, std::string, std::less<>>;

// By series id, the expected day of each missed series that is due by `today`; a later series
// with the same id wins.
MissedDates missedDates(const std::vector<records::RecurringSeriesItem> &series, std::string_view today);

struct MonthOccurrence
{
    Occurrence base;
    bool notSeen = false;

    bool operator==(const MonthOccurrence &) const = default;
};

// The localized, case-insensitive sort keys of names, each worked out once: a month shows the same
// few hundred names on every rebuild.
class NameSortKeys
{
public:
    explicit NameSortKeys(const std::string &localeId = records::defaultLocaleId());

    const std::string &key(std::string_view name);

private:
    backend::LocalizedNameCollator m_collator;
    std::unordered_map<std::string, std::string> m_keys;
};

// The month's occurrences by date, then by name in the locale's order (ties keep the backend's
// order); flagged not seen where a missed series was due that very day.
std::vector<MonthOccurrence> monthOccurrences(const std::vector<Occurrence> &occurrences, const MissedDates &missed,
                                              NameSortKeys &names);
// The same in two steps, for a caller that keeps the order while the occurrences stay as they
// were: the positions of `occurrences` in that order, then the month they give.
std::vector<std::size_t> monthOrder(const std::vector<Occurrence> &occurrences, NameSortKeys &names);
std::vector<MonthOccurrence> monthOccurrences(const std::vector<Occurrence> &occurrences, const std::vector<std::size_t> &order,
                                              const MissedDates &missed);

// The month's money in and out, as magnitudes: the backend may sign outflows, which must not
// cancel the sum.
struct InOutSummary
{
    double in = 0;
    double out = 0;
    QString inText;    // "$2,500.00 in", or empty when nothing comes in
    QString separator; // " · " between two parts
    QString outText;   // "($120.00) out", or empty when nothing goes out
    bool inIsPositive = false; // drawn in the positive colour (half a cent or more)

    bool operator==(const InOutSummary &) const = default;
};
InOutSummary inOutSummary(const std::vector<MonthOccurrence> &occurrences);

// A chip's tooltip and spoken label: "Rent · ($1,800.00)" and
// "Rent, 2025-03-01, ($1,800.00)", each followed by the not-seen note when it applies.
QString chipTooltip(const QString &name, const QString &amount, bool notSeen);
QString chipAccessibleName(const QString &name, const QString &date, const QString &amount, bool notSeen);

// "Expected · 12".
QString listTitle(std::int64_t count);

} // namespace fenlark::recurring::calendar
