#include "localbackend/store/DayNumber.h"

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

namespace {

char16_t unitAt(QByteArrayView text, qsizetype i) { return char16_t(uchar(text[i])); }
char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }

// Read by hand: parsing with a format costs more than the rest of a row, and reads "2025-2-3" too.
template <typename Text>
qint64 julianOfText(Text key)
{
    if (key.size() != 10 || unitAt(key, 4) != u'-' || unitAt(key, 7) != u'-')
        return 0;
    int parts[3] = {};
    const qsizetype starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (qsizetype i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t unit = unitAt(key, i);
            if (unit < u'0' || unit > u'9')
                return 0;
            parts[p] = parts[p] * 10 + (unit - u'0');
        }
    const QDate day(parts[0], parts[1], parts[2]);
    return day.isValid() ? day.toJulianDay() : 0;
}

} // namespace

qint64 julianOf(QByteArrayView key) { return julianOfText(key); }

QDate dayOfKey(QStringView key)
{
    const qint64 julian = julianOfText(key);
    return julian ? QDate::fromJulianDay(julian) : QDate();
}

QDate dayOfKey(QByteArrayView key)
{
    const qint64 julian = julianOfText(key);
    return julian ? QDate::fromJulianDay(julian) : QDate();
}

QDate dayOfMonthKey(QStringView key)
{
    if (key.size() != 7)
        return {};
    char16_t day[10] = {};
    for (qsizetype i = 0; i < 7; ++i)
        day[i] = key[i].unicode();
    day[7] = u'-';
    day[8] = u'0';
    day[9] = u'1';
    return dayOfKey(QStringView(day, 10));
}

std::array<char, 10> dayKeyOf(qint64 julian)
{
    int year = 0, month = 0, day = 0;
    QDate::fromJulianDay(julian).getDate(&year, &month, &day);
    const auto digits = [](char *at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            at[i] = char('0' + value % 10);
    };
    std::array<char, 10> out{};
    digits(out.data(), year, 4);
    out[4] = '-';
    digits(out.data() + 5, month, 2);
    out[7] = '-';
    digits(out.data() + 8, day, 2);
    return out;
}

QString dayKey(const QDate &day)
{
    // Only a key julianOf reads back: four digits of year. Written by hand, since the date text
    // parses its format on every call and a reply writes the days of thousands of rows.
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return {};
    const auto key = dayKeyOf(day.toJulianDay());
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

QString monthKey(const QDate &day)
{
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return {};
    const auto key = dayKeyOf(day.toJulianDay());
    return QString::fromLatin1(key.data(), 7);
}

} // namespace fenlark::localbackend
