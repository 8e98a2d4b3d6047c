#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QStringView>

#include <array>

class QString;

namespace fenlark::localbackend {

// The Julian day of a "yyyy-MM-dd" key, as the category lines hold days; 0 for anything else.
qint64 julianOf(QByteArrayView key);
// The day of a "yyyy-MM-dd" key, written exactly so (no "2025-2-3"); no day for any other text.
QDate dayOfKey(QStringView key);
QDate dayOfKey(QByteArrayView key);
// The first day of a "yyyy-MM" month key, written exactly so; no day for any other text.
QDate dayOfMonthKey(QStringView key);
// The "yyyy-MM-dd" key of a Julian day of the years 1 to 9999, written without a date text.
std::array<char, 10> dayKeyOf(qint64 julian);
// The "yyyy-MM-dd" key documents hold a day by, and the "yyyy-MM" key of its month; empty for
// no day and for a year not of four digits.
QString dayKey(const QDate &day);
QString monthKey(const QDate &day);

} // namespace fenlark::localbackend
