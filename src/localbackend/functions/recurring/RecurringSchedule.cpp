/*
 * Works out when a recurring series is next expected and whether it is late, from the stored
 * series document and a summary of its rows. Cadences counted in days step from the anchor, the
 * last row's day, while those counted in months fall on a calendar day, so most functions branch
 * on whether stepDays is nonzero. scheduleOf normalises the inputs, expectedDates lists the days
 * in a range, and timingOf combines both into the next day, the day owed and a status. Nothing is
 * stored here: the same inputs and `today` give the same answer.
 */
#include "localbackend/functions/recurring/RecurringSchedule.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::recurring {

const QStringList kSeriesKinds{u"subscription"_s, u"bill"_s, u"paycheck"_s, u"transfer"_s, u"other"_s};
// The position is an index into kCadenceLabels, kPerMonth and kGraceDays, so all four must change
// together. "irregular" stays last because the two numeric tables have no entry for it, and their
// readers check the bounds.
const QStringList kCadences{u"weekly"_s,    u"biweekly"_s,  u"semimonthly"_s, u"fourweekly"_s, u"monthly"_s,
                            u"quarterly"_s, u"semiannual"_s, u"annual"_s,     u"irregular"_s};

namespace {

// In the order of kCadences.
const QStringList kCadenceLabels{u"Weekly"_s,    u"Every 2 weeks"_s,  u"Twice a month"_s, u"Every 4 weeks"_s, u"Monthly"_s,
                                 u"Quarterly"_s, u"Every 6 months"_s, u"Yearly"_s,        u"Irregular"_s};
const double kPerMonth[] = {52.0 / 12, 26.0 / 12, 2, 13.0 / 12, 1, 1.0 / 3, 1.0 / 6, 1.0 / 12};
// How late an occurrence may come before it counts as missed, in days.
const int kGraceDays[] = {3, 4, 4, 5, 7, 10, 14, 21};
// Far enough to hold the next occurrence of any dated cadence.
constexpr int kLongestGap = 400;

// Days between occurrences, for the cadences counted in days; 0 for those counted in months.
int stepDays(const Schedule &s)
{
    if (s.cadence == u"weekly"_s)
        return 7;
    if (s.cadence == u"biweekly"_s)
        return 14;
    if (s.cadence == u"fourweekly"_s)
        return 28;
    // May be 0 when the usual gap is unknown; callers then fall through to expectedDates, which
    // gives no dates.
    if (s.cadence == u"irregular"_s)
        return s.everyDays;
    return 0;
}

// Months between occurrences of the cadences counted in months; 0 for the others.
int stepMonths(const QString &cadence)
{
    if (cadence == u"monthly"_s || cadence == u"semimonthly"_s)
        return 1;
    if (cadence == u"quarterly"_s)
        return 3;
    if (cadence == u"semiannual"_s)
        return 6;
    if (cadence == u"annual"_s)
        return 12;
    return 0;
}

// Rounds towards minus infinity where C++ division rounds towards zero: -1 over 7 gives -1, not 0.
// Days before the anchor need this to land in the right period.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int daysIn(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A day past the month's end moves to its last day, so a series on the 31st falls on 28 or 29
// February instead of giving an invalid date.
QDate dayIn(int year, int month, int day) { return QDate(year, month, std::min(day, daysIn(year, month))); }

// Strictly after `day`. Weekly from an anchor of 1 March, asked for 10 March: 9 days is 1 whole
// step, plus one makes 2, giving 15 March.
std::optional<QDate> nextAfter(const Schedule &s, const QDate &day)
{
    if (const int step = stepDays(s)) {
        if (!s.anchor.isValid())
            return std::nullopt;
        return s.anchor.addDays((floorDiv(s.anchor.daysTo(day), step) + 1) * step);
    }
    const auto dates = expectedDates(s, day.addDays(1), day.addDays(kLongestGap));
    return dates.empty() ? std::nullopt : std::optional(dates.front());
}

// Unlike nextAfter, this may return `day` itself when it is an expected day.
std::optional<QDate> onOrBefore(const Schedule &s, const QDate &day)
{
    if (const int step = stepDays(s)) {
        if (!s.anchor.isValid())
            return std::nullopt;
        return s.anchor.addDays(floorDiv(s.anchor.daysTo(day), step) * step);
    }
    const auto dates = expectedDates(s, day.addDays(-kLongestGap), day);
    return dates.empty() ? std::nullopt : std::optional(dates.back());
}

} // namespace

QString cadenceLabel(const QString &cadence)
{
    // An unknown cadence has index -1, which value() answers with the default.
    return kCadenceLabels.value(kCadences.indexOf(cadence), kCadenceLabels.last());
}

qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString asName(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype count = 0; count < kMaxNameLength; ++count) {
        const qsizetype next = finder.toNextBoundary();
        if (next <= 0)
            break;
        end = next;
    }
    // Trimming comes after the cut, so leading spaces count towards the limit and a cut at a space
    // leaves none trailing.
    return text.left(end).trimmed();
}

std::optional<double> monthlyEquivalent(const QString &cadence, double amount)
{
    const qsizetype i = kCadences.indexOf(cadence);
    if (i < 0 || i >= qsizetype(std::size(kPerMonth)))
        return std::nullopt;
    return roundCents(amount * kPerMonth[i]);
}

Schedule scheduleOf(const QJsonObject &series, const SeenRows &rows)
{
    Schedule s;
    s.cadence = series.value(u"cadence"_s).toString();
    const int day = series.value(u"dayOfMonth"_s).toInt();
    // 0 means unset, which makes expectedDates fall back to the anchor's day; an out-of-range day
    // is treated the same way.
    s.dayOfMonth = day >= 1 && day <= 31 ? day : 0;
    const int month = series.value(u"monthOfYear"_s).toInt();
    s.monthOfYear = month >= 1 && month <= 12 ? month : 0;
    if (rows.count > 0)
        s.anchor = rows.last;
    // The mean gap: n rows span n - 1 gaps, so 4 rows over 90 days give 30. Rows all on one day
    // give 0, which reads as unknown.
    if (rows.count >= 2 && rows.first.isValid() && rows.last.isValid())
        s.everyDays = int(std::lround(double(rows.first.daysTo(rows.last)) / double(rows.count - 1)));
    return s;
}

std::vector<QDate> expectedDates(const Schedule &s, const QDate &from, const QDate &to)
{
    std::vector<QDate> out;
    if (!from.isValid() || !to.isValid() || from > to)
        return out;
    if (const int step = stepDays(s); step > 0 || s.cadence == u"irregular"_s) {
        if (step <= 0 || !s.anchor.isValid())
            return out;
        // Starts at the first step on or after `from`, whichever side the anchor is on. Weekly
        // with an anchor of 20 March and `from` 1 March: 19 days hold 2 steps, so it starts on 6
        // March.
        for (QDate d = s.anchor.addDays(-floorDiv(from.daysTo(s.anchor), step) * step); d <= to; d = d.addDays(step))
            if (d >= from)
                out.push_back(d);
        return out;
    }
    const int every = stepMonths(s.cadence);
    const int day = s.dayOfMonth ? s.dayOfMonth : (s.anchor.isValid() ? s.anchor.day() : 0);
    const int firstMonth = s.monthOfYear ? s.monthOfYear : (s.anchor.isValid() ? s.anchor.month() : 0);
    if (every == 0 || day == 0 || (every > 1 && firstMonth == 0))
        return out;
    const bool twice = s.cadence == u"semimonthly"_s;
    int year = 0, month = 0, lastYear = 0, lastMonth = 0;
    from.getDate(&year, &month, nullptr);
    to.getDate(&lastYear, &lastMonth, nullptr);
    for (; year < lastYear || (year == lastYear && month <= lastMonth); month == 12 ? (month = 1, ++year) : ++month) {
        // The second modulo keeps the remainder positive when the month precedes firstMonth.
        // Quarterly from November gives February, May, August and November.
        if (every > 1 && ((month - firstMonth) % every + every) % every != 0)
            continue;
        // Twice a month: the day and the one half a month from it.
        const int first = twice ? (day - 1) % 15 + 1 : day;
        // Day 20 becomes the 5th and 20th, day 31 the 1st and 16th. The smaller goes first to keep
        // the result in date order, which front() and back() in the helpers above rely on.
        for (const int d : {first, twice ? first + 15 : 0}) {
            if (d == 0)
                continue;
            const QDate date = dayIn(year, month, d);
            if (date >= from && date <= to)
                out.push_back(date);
        }
    }
    return out;
}

Timing timingOf(const QJsonObject &series, const SeenRows &rows, const QDate &today)
{
    return timingOf(series, scheduleOf(series, rows), rows, today);
}

Timing timingOf(const QJsonObject &series, const Schedule &s, const SeenRows &rows, const QDate &today)
{
    Timing t;
    const QString stored = series.value(u"status"_s).toString(u"confirmed"_s);
    t.status = stored;
    // A dismissed series gets no dates at all, not even lastSeen.
    if (stored == u"suppressed"_s)
        return t;
    if (rows.count > 0)
        t.lastSeen = rows.last;
    if (!t.lastSeen.isValid()) {
        // Never seen: due on its next day from now on, and never late.
        const auto dates = expectedDates(s, today, today.addDays(kLongestGap));
        if (!dates.empty())
            t.next = t.due = dates.front();
        return t;
    }
    // The occurrence the last row paid is the expected day nearest to it: a bill paid a little
    // early or late is done for its window.
    std::optional<QDate> paid = t.lastSeen;
    // Monthly on the 1st with a row on 28 February: 1 March is nearer than 1 February, so March
    // counts as paid and April is next. A tie goes to the earlier day.
    if (!stepDays(s)) {
        const auto before = onOrBefore(s, t.lastSeen), after = nextAfter(s, t.lastSeen);
        paid = before && (!after || before->daysTo(t.lastSeen) <= t.lastSeen.daysTo(*after)) ? before : after;
    }
    const auto next = paid ? nextAfter(s, *paid) : std::nullopt;
    if (!next)
        return t;
    t.next = t.due = *next;
    // With `next` on 1 April and today 10 May, the monthly occurrence owed is 1 May, while `next`
    // stays in April for the lateness checks below.
    if (t.next < today)
        t.due = onOrBefore(s, today).value_or(t.next);
    const qsizetype cadence = kCadences.indexOf(s.cadence);
    // An irregular series has no grace period, so it keeps its stored status however late it is.
    if (stored == u"ended"_s || cadence < 0 || cadence >= qsizetype(std::size(kGraceDays)))
        return t;
    const int grace = kGraceDays[cadence];
    // Three occurrences gone by without a row: the series has ended.
    const auto second = nextAfter(s, t.next);
    const auto third = second ? nextAfter(s, *second) : std::nullopt;
    // Tested before "missed", since a series this late would pass that test too. Monthly with
    // `next` on 1 April and 7 days' grace is missed from 9 April and ended from 9 June. A detected
    // series can end but is not marked missed.
    if (third && third->addDays(grace) < today)
        t.status = u"ended"_s;
    else if (stored != u"detected"_s && t.next.addDays(grace) < today)
        t.status = u"missed"_s;
    return t;
}

bool isRunning(const QJsonObject &series)
{
    const QString lifecycle = series.value(u"lifecycle"_s).toString();
    // Reads the stored status, not the one timingOf derives, so a series that has ended by its
    // dates still counts as running.
    return (lifecycle.isEmpty() || lifecycle == u"active"_s) && series.value(u"status"_s).toString() != u"suppressed"_s;
}

bool isTracked(const QString &status) { return status == u"confirmed"_s || status == u"missed"_s; }

} // namespace fenlark::localbackend::recurring
