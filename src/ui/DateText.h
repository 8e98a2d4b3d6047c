#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

#include <string_view>

class QDate;
class QDateTime;
class QTime;

namespace fenlark::ui {

// Every date, month and time text the app shows, in the user's locale (QLocale()) and its own
// order of fields, always on the Gregorian calendar. The examples are what a US English user
// reads; a German one reads "5. März" for "Mar 5". A C or POSIX locale reads as US English.
// An invalid date gives an empty text. Machine keys ("yyyy-MM-dd", "yyyy-MM") are not texts:
// they stay on QLocale::c(). Safe to use from any thread.
namespace DateText {

// The ICU id of the locale the texts follow ("en_US" for C and POSIX).
QString localeId();

// The day of a day key "yyyy-MM-dd", or the first day of a month key "yyyy-MM"; an invalid date
// unless the whole text is such a key of a real day, in ASCII digits.
QDate dayOfKey(std::string_view key);
QDate dayOfKey(QStringView key);
QDate monthOfKey(std::string_view key);
QDate monthOfKey(QStringView key);
// A period the backend names by its key: "Mar 2025" for a month key, "Mar 5" for a day key;
// empty for any other text.
QString ofKey(QStringView key);
// "March 2025" for a month key; empty for any other text.
QString monthOfKeyText(QStringView key);

// "Mar 5"
QString day(const QDate &date);
// "Mar 5, 2025"
QString dayWithYear(const QDate &date);
// "Mar 5" in `today`'s year, "Mar 5, 2025" in any other.
QString dayInYear(const QDate &date, const QDate &today);
// "March 5, 2025"
QString longDay(const QDate &date);
// "Wed, Mar 5"
QString shortWeekdayDay(const QDate &date);
// "Wednesday, Mar 5"
QString weekdayDay(const QDate &date);
// "Wednesday, Mar 5, 2025"
QString weekdayDayWithYear(const QDate &date);
// "Wednesday, March 5"
QString weekdayLongDay(const QDate &date);
// "Wed": the weekday's short name, as a calendar's column heads it.
QString shortWeekdayName(const QDate &date);
// The day a calendar's week starts on: Sunday in US English, Monday in German.
Qt::DayOfWeek firstDayOfWeek();

// "March 2025"
QString month(const QDate &date);
// "Mar 2025"
QString shortMonth(const QDate &date);
// "March": the month's name as it stands alone.
QString monthName(const QDate &date);
// "Mar"
QString shortMonthName(const QDate &date);
// "March" and "Mar" for a month number 1 to 12, as they stand alone; empty for any other.
QString nameOfMonth(int month);
QString shortNameOfMonth(int month);
// "March 5"
QString longMonthDay(const QDate &date);
// "Mar ’24": the month's short name and the last two digits of its year, as a month axis ticks it.
QString shortMonthShortYear(const QDate &date);

// "4:04 PM"
QString time(const QTime &time);
// "Mar 5, 4:04 PM", in the local time zone.
QString dayAndTime(const QDateTime &moment);
// "Mar 5, 2025 at 4:04 PM", in the local time zone.
QString dayWithYearAtTime(const QDateTime &moment);
// "Mar 5 - Apr 6, 2025"; the first day's year shows only when the years differ:
// "Dec 29, 2024 - Jan 4, 2025".
QString dayRange(const QDate &first, const QDate &last);

} // namespace DateText

} // namespace fenlark::ui
