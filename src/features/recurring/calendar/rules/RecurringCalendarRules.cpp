/*
 * Turns date-keyed records into what a month calendar shows: a grid of day numbers, short texts,
 * and a sorted, flagged list with its totals. Dates travel as text keys and are ordered as text;
 * parseDayKey makes a QDate of one where a weekday, a distance or a month length is needed. For
 * the list, missedDates maps series to their due days, monthOrder sorts positions, and
 * monthOccurrences joins the two into the rows that inOutSummary adds up. NameSortKeys holds state
 * between calls, so its caller owns it and passes it in.
 */
#include "features/recurring/calendar/rules/RecurringCalendarRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace fenlark::recurring::calendar {

namespace {

// Gives the free functions below a tr() of their own, since they belong to no QObject class that
// would bring one.
struct CalendarTr
{
    // The context name is part of every lookup, so renaming it loses the translations stored under
    // it.
    Q_DECLARE_TR_FUNCTIONS(RecurringCalendar)
};

// The fixed machine texts read as digits only, so that no locale's digits or signs slip in.
std::optional<int> digits(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The callers pass two or four characters, so the value stays at 9999 or below and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

// A count as %n takes it.
int plural(std::int64_t count)
{
    // Narrowing to int needs the clamp: 5,000,000,000 becomes 1,073,741,824, and a negative count
    // becomes 0.
    return int(std::clamp<std::int64_t>(count, 0, 1 << 30));
}

} // namespace

std::optional<QDate> parseDayKey(std::string_view text)
{
    // The length is tested first, so the indexing and the substr calls stay inside the text.
    // "2025-3-07" has nine characters and stops here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    // Digits alone do not make a date: "2025-02-30" gets this far and fails isValid().
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

MonthGrid monthGrid(std::string_view monthKey, QDate fallback)
{
    const QDate first = parseDayKey(std::string(monthKey) + "-01").value_or(fallback);
    MonthGrid grid;
    // Qt counts Monday as 1 and Sunday as 7; the added 7 keeps the difference from going negative.
    // March 2025 starts on a Saturday, so a week from Sunday gives (6 - 7 + 7) % 7 = 6 blanks.
    grid.leadingBlanks = first.isValid() ? (first.dayOfWeek() - ui::DateText::firstDayOfWeek() + 7) % 7 : 0;
    // When neither the key nor the fallback is a date, the grid still gets 30 days and no blanks,
    // so it has rows to draw.
    grid.dayCount = first.isValid() ? first.daysInMonth() : 30;
    const int cells = grid.leadingBlanks + grid.dayCount;
    // Rounds up to whole weeks and fills them with 0: 6 blanks and 31 days are 37 cells, and (37 +
    // 6) / 7 gives 6 rows.
    grid.weeks.assign(std::size_t((cells + 6) / 7), {});
    for (int day = 1; day <= grid.dayCount; ++day) {
        // In that month day 1 lands in cell 6, the end of row 0, and day 2 in cell 7, the start of
        // row 1.
        const int cell = grid.leadingBlanks + day - 1;
        grid.weeks[std::size_t(cell / 7)][std::size_t(cell % 7)] = day;
    }
    return grid;
}

// Must start from the same firstDayOfWeek() as monthGrid, or the heads would stand over the wrong
// columns.
QStringList weekdayNames()
{
    QStringList names;
    // 2023-01-01 was a Sunday; the week of the locale starts that many days after it.
    QDate day = QDate(2023, 1, 1).addDays(ui::DateText::firstDayOfWeek() % 7);
    for (int i = 0; i < 7; ++i, day = day.addDays(1))
        names << ui::DateText::shortWeekdayName(day);
    return names;
}

// Pads one-digit days so that parseDayKey can read the result; whether the month has such a day is
// not checked.
std::string dayKey(std::string_view monthKey, int day)
{
    std::string key(monthKey);
    key += '-';
    if (day >= 0 && day < 10)
        key += '0';
    key += std::to_string(day);
    return key;
}

QString monthTitle(std::string_view monthKey)
{
    const auto first = parseDayKey(std::string(monthKey) + "-01");
    if (!first)
        return QString::fromUtf8(monthKey.data(), qsizetype(monthKey.size()));
    return ui::DateText::month(*first);
}

QString shortDayText(std::string_view date)
{
    const auto day = parseDayKey(date);
    if (!day)
        return QString::fromUtf8(date.data(), qsizetype(date.size()));
    return ui::DateText::shortWeekdayDay(*day);
}

std::optional<std::int64_t> dayDistance(std::string_view date, std::string_view today)
{
    const auto to = parseDayKey(date);
    const auto from = parseDayKey(today);
    if (!to || !from)
        return std::nullopt;
    // Both are whole UTC days, so their distance is counted in days and never passes through a
    // floating-point number of seconds.
    return from->daysTo(*to);
}

QString relativeDayText(std::string_view date, std::string_view today, bool notSeen)
{
    const auto days = dayDistance(date, today);
    if (!days)
        return {};
    // Comes before the switch, so an unseen occurrence from yesterday reads as one day late and
    // not as "Yesterday".
    if (notSeen && *days < 0)
        return CalendarTr::tr("%n day(s) late", nullptr, plural(-*days));
    switch (*days) {
    case 0:
        return CalendarTr::tr("Today");
    case 1:
        return CalendarTr::tr("Tomorrow");
    case -1:
        return CalendarTr::tr("Yesterday");
    default:
        break;
    }
    if (*days >= 2 && *days <= 7)
        return CalendarTr::tr("in %n day(s)", nullptr, plural(*days));
    return {};
}

// The match is exact and case-sensitive; any other direction counts as money out.
bool isInflow(std::string_view direction)
{
    return direction == "inflow";
}

double signedAmount(const Occurrence &occurrence)
{
    // The stored sign is dropped first, so an outflow held as 120 or as -120 gives -120 either
    // way.
    const double magnitude = std::fabs(occurrence.amount);
    return isInflow(occurrence.direction) ? magnitude : -magnitude;
}

MissedDates missedDates(const std::vector<records::RecurringSeriesItem> &series, std::string_view today)
{
    MissedDates missed;
    // Keys in yyyy-MM-dd form sort as text in date order, so nothing is parsed here; a series due
    // today is included.
    for (const auto &item : series)
        if (item.status.view() == "missed" && item.nextExpectedDate.view() <= today)
            missed.insert_or_assign(item.id.str(), item.nextExpectedDate.str());
    return missed;
}

NameSortKeys::NameSortKeys(const std::string &localeId)
    : m_collator(localeId)
{
}

// The reference points into the cache and may end with the next call that clears it, so copy the
// key before asking for another.
const std::string &NameSortKeys::key(std::string_view name)
{
    const std::string text(name);
    if (const auto found = m_keys.find(text); found != m_keys.end())
        return found->second;
    // Names come and go with the household's series; a bounded memory is enough.
    if (m_keys.size() >= 4096)
        m_keys.clear();
    return m_keys.emplace(text, m_collator.sortKey(name)).first->second;
}

std::vector<MonthOccurrence> monthOccurrences(const std::vector<Occurrence> &occurrences, const MissedDates &missed,
                                              NameSortKeys &names)
{
    return monthOccurrences(occurrences, monthOrder(occurrences, names), missed);
}

std::vector<std::size_t> monthOrder(const std::vector<Occurrence> &occurrences, NameSortKeys &names)
{
    // Positions are sorted, not occurrences; names are keyed only where a day holds more than one
    // occurrence, the only place they decide.
    std::vector<std::size_t> order(occurrences.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so occurrences of one day keep their input order: dates Mar 5, Mar 1, Mar 5 give the
    // positions 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&occurrences](std::size_t a, std::size_t b) {
        return occurrences[a].date.view() < occurrences[b].date.view();
    });
    std::vector<std::pair<std::string, std::size_t>> day;
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && occurrences[order[end]].date == occurrences[order[start]].date)
            ++end;
        if (end - start > 1) {
            day.clear();
            // Keys and positions are copied out because key() may clear its cache and the last
            // loop overwrites `order`. If positions 0 and 2 are "Rent" and "Gym", they come back
            // as 2, 0.
            for (std::size_t i = start; i < end; ++i)
                day.emplace_back(names.key(occurrences[order[i]].name.view()), order[i]);
            std::stable_sort(day.begin(), day.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            for (std::size_t i = start; i < end; ++i)
                order[i] = day[i - start].second;
        }
        start = end;
    }
    return order;
}

// `order` must have been made from these same occurrences: its entries index them without a bounds
// check.
std::vector<MonthOccurrence> monthOccurrences(const std::vector<Occurrence> &occurrences, const std::vector<std::size_t> &order,
                                              const MissedDates &missed)
{
    std::vector<MonthOccurrence> month;
    month.reserve(order.size());
    for (const std::size_t i : order) {
        const Occurrence &o = occurrences[i];
        const auto due = missed.find(o.seriesId.view());
        // Series and day must both match: with Mar 1 as the missed day, the same series'
        // occurrence on Mar 15 stays unflagged.
        month.push_back({o, due != missed.end() && due->second == o.date.view()});
    }
    return month;
}

InOutSummary inOutSummary(const std::vector<MonthOccurrence> &occurrences)
{
    InOutSummary summary;
    for (const MonthOccurrence &o : occurrences) {
        (isInflow(o.base.direction) ? summary.in : summary.out) += std::fabs(o.base.amount);
    }
    // A total of 0.004 still gets its text, but not the positive flag.
    if (summary.in > 0) {
        summary.inText = CalendarTr::tr("%1 in").arg(ui::MoneyText::full(summary.in));
        summary.inIsPositive = summary.in >= 0.005;
    }
    if (summary.in > 0 && summary.out > 0)
        summary.separator = QStringLiteral(" \u00B7 ");
    // The sum is a magnitude, so it is negated here to be written as money out.
    if (summary.out > 0)
        summary.outText = CalendarTr::tr("%1 out").arg(ui::MoneyText::full(-summary.out));
    return summary;
}

QString chipTooltip(const QString &name, const QString &amount, bool notSeen)
{
    // One arg() call fills both places in a single pass, so a name that contains "%2" is shown as
    // it stands.
    return notSeen ? CalendarTr::tr("%1 \u00B7 %2 \u00B7 expected, not seen yet").arg(name, amount)
                   : CalendarTr::tr("%1 \u00B7 %2").arg(name, amount);
}

QString chipAccessibleName(const QString &name, const QString &date, const QString &amount, bool notSeen)
{
    return notSeen ? CalendarTr::tr("%1, %2, %3, expected, not seen yet").arg(name, date, amount)
                   : CalendarTr::tr("%1, %2, %3").arg(name, date, amount);
}

QString listTitle(std::int64_t count)
{
    return CalendarTr::tr("Expected \u00B7 %1").arg(count);
}

} // namespace fenlark::recurring::calendar
