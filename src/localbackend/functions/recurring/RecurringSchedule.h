#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenlark::localbackend::recurring {

// When a recurring series comes round and where it stands: one set of rules for every reader of
// series (the recurring page and calendar, the upcoming bills, the notifications, the load per
// category), so that none of them dates a bill its own way.

// What a series may be, and how often it may come.
extern const QStringList kSeriesKinds;
extern const QStringList kCadences;
// How a cadence reads ("Every 2 weeks"); an unknown one reads as irregular.
QString cadenceLabel(const QString &cadence);
// A series' name is at most this many user-perceived characters.
constexpr qsizetype kMaxNameLength = 80;
qsizetype graphemeCount(const QString &text);
// The text cut to a name's length.
QString asName(const QString &text);
// The amount per month at the cadence; none for an irregular series.
std::optional<double> monthlyEquivalent(const QString &cadence, double amount);

// When a series is expected.
struct Schedule {
    QString cadence;
    int dayOfMonth = 0;  // the series' day, else its anchor's
    int monthOfYear = 0; // the month a quarterly, half-yearly or yearly series falls in, else its anchor's
    QDate anchor;        // its last row's day; none before it has one
    int everyDays = 0;   // an irregular series: the usual gap between its rows (0: unknown)
};

// What the series' rows come to, as far as its dates need them.
struct SeenRows {
    qint64 count = 0;
    QDate first, last;
};

Schedule scheduleOf(const QJsonObject &series, const SeenRows &rows);
// The expected days from `from` to `to`, both included, in order. A schedule that cannot be
// dated (no day, no anchor) has none.
std::vector<QDate> expectedDates(const Schedule &schedule, const QDate &from, const QDate &to);

// Where a series stands on `today` (the household's today: its newest row's day when that is
// earlier, so that a household whose data stops does not miss every bill).
struct Timing {
    QDate lastSeen; // none: never seen
    QDate next;     // the next expected day after the one the last row paid; none: no date
    // The occurrence owed now: `next` while it is ahead, else the latest expected day up to
    // today, so that a bill unpaid two periods running is owed for this period's day.
    QDate due;
    QString status; // "detected", "confirmed", "missed", "ended" or "suppressed"
};
Timing timingOf(const QJsonObject &series, const SeenRows &rows, const QDate &today);
Timing timingOf(const QJsonObject &series, const Schedule &schedule, const SeenRows &rows, const QDate &today);

// A series the user has neither paused, archived nor dismissed.
bool isRunning(const QJsonObject &series);
// A status the pages count as tracked.
bool isTracked(const QString &status);

} // namespace fenlark::localbackend::recurring
