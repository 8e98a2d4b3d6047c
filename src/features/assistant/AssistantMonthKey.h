#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace fenlark::assistant {

// "yyyy-MM" of the instant in UTC: the assistant's monthly allowance turns over at midnight
// UTC, not at the user's local midnight.
QString assistantUTCMonthKey(const QDateTime &instant);

// "yyyy-MM-dd" of the instant in the local zone, in Gregorian numbers whatever calendar the
// system shows: the backend counts periods from it, and reads no other calendar.
QString assistantDayText(const QDateTime &instant, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The time zone a question is sent with: the zone's own name wherever the zone database knows it
// by that name (aliases too: "Etc/UTC", "UTC", "Etc/GMT+5"), else its offset from UTC at
// `instant` ("UTC+05:30", or "UTC" at none), which every backend reads. A zone made from a rule or
// an offset (a TZ of "EST5EDT,M3.2.0,M11.1.0", say) has no such name.
QString intelligenceZoneId(const QTimeZone &zone, const QDateTime &instant);

// The chip label of a transaction focus: its title (or "This item"), then " · Mar 7" when the
// date is a "yyyy-MM-dd" with a real month and day.
QString assistantFocusLabel(const QString &title, const std::optional<QString> &date);

} // namespace fenlark::assistant
