#pragma once

#include <QDate>
#include <QString>

#include <string>
#include <string_view>

// Month keys ("yyyy-MM", Gregorian) as the analytics code reads and labels them. Pure: today
// is always handed in, never read from the clock.
namespace fenlark::insights {

// Where a month stands against today's month; its text form is "current", "past" or "future".
enum class AnalyticsMonthTense { InProgress, Past, Future };

QString tenseText(AnalyticsMonthTense tense);

// The month key of a day: "2025-03" for 14 March 2025.
std::string monthKeyOf(QDate day);

// "March" and "March 2025" in the user's locale; a text that is not a month key comes back as is.
QString monthNameLabel(std::string_view monthKey);
QString monthYearLabel(std::string_view monthKey);

// 28 to 31; 0 for a text that is not a year and a month 1 to 12 joined by one "-" ("2025--03",
// "2025-13", "2025-03-01" are not).
int daysInMonthKey(std::string_view monthKey);

// The days of today's month after today; 0 unless the month is in progress.
int daysLeftInMonth(QDate today, AnalyticsMonthTense tense);

// In progress for today's own key, past for a key that sorts before it (text order is month
// order), future for any other text.
AnalyticsMonthTense monthTense(std::string_view monthKey, QDate today);

} // namespace fenlark::insights
