#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Month keys ("yyyy-MM") and day keys ("yyyy-MM-dd") of the month close: always the Gregorian
// calendar, whatever the user's, since they reach the backend; names from the user's locale.
namespace fenlark::monthclose::monthkeys {

QString monthKey(const QDate &date);
// The month before the one holding `today`.
QString previousMonthKey(const QDate &today);
// `key` moved by `months`, the overflow carried into the year; a key it cannot read unchanged.
QString shiftedMonth(const QString &key, int months);
// "March 2025", the year as the key writes it; a key it cannot read unchanged.
QString monthTitle(const QString &key);
// "Mar 5" of "2025-03-05"; a text it cannot read unchanged.
QString dayLabel(const QString &date);
// The UTC date of `now`, "yyyy-MM-dd": the bank check's day.
QString todayKey(const QDateTime &now);

} // namespace fenlark::monthclose::monthkeys
