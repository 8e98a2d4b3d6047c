/*
 * Turns a ten-byte date key into its Julian day, with the year at byte 0, month at 5 and day at 8;
 * 0 means no date.
 */
#include "localbackend/functions/DayNumber.h"

#include <QDate>

namespace fenlark::localbackend {

qint64 julianOf(QByteArrayView key)
{
    if (key.size() != 10)
        return 0;
    const auto number = [&](qsizetype at, qsizetype length) {
        int n = 0;
        for (qsizetype i = at; i < at + length; ++i)
            n = n * 10 + (key[i] - '0');
        return n;
    };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    return day.isValid() ? day.toJulianDay() : 0;
}

} // namespace fenlark::localbackend
