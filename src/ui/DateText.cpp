/*
 * Writes dates, times and moments as text in the user's locale through ICU, and reads "2025-03-05"
 * and "2025-03" keys into dates. A text function picks a Fields value, its date or time becomes
 * wall-clock milliseconds, formatFor() finds or opens the matching ICU format, and write() runs
 * it. Formats are cached per thread and start over when the default locale changes. An invalid
 * date, time or moment gives an empty text.
 */
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <array>
#include <iterator>
#include <memory>

namespace fenlark::ui::DateText {

namespace {

// Gives the free functions below a tr() with the translation context "DateText".
struct DateTextTr
{
    Q_DECLARE_TR_FUNCTIONS(DateText)
};

// The fields of each text; ICU orders and punctuates them as the locale does.
enum class Fields : std::size_t {
    // The values index both kSkeletons and the format cache, so a new one goes before Count, with
    // its skeleton at the same position.
    Day,
    DayWithYear,
    LongDay,
    ShortWeekdayDay,
    WeekdayDay,
    WeekdayDayWithYear,
    WeekdayLongDay,
    LongMonthDay,
    ShortWeekdayName,
    Month,
    ShortMonth,
    MonthName,
    ShortMonthName,
    Time,
    DayAndTime,
    Count,
};

// A skeleton names the wanted fields, not their order: "yMMMd" becomes "Mar 5, 2025" in US
// English. The "j" asks for the locale's own 12-hour or 24-hour clock.
constexpr const char16_t *kSkeletons[] = {
    u"MMMd", u"yMMMd", u"yMMMMd", u"MMMEd", u"MMMEEEEd", u"yMMMEEEEd", u"MMMMEEEEd", u"MMMMd", u"EEE",
    u"yMMMM", u"yMMM", u"MMMM", u"MMM", u"jmm", u"MMMdjmm",
};
// Catches a field added without a skeleton, but not two entries in the wrong order.
static_assert(std::size(kSkeletons) == std::size_t(Fields::Count));

constexpr double kMillisPerDay = 86400000.0;
constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01

struct DateFormatCloser
{
    void operator()(UDateFormat *format) const { udat_close(format); }
};
using DateFormat = std::unique_ptr<UDateFormat, DateFormatCloser>;

struct GeneratorCloser
{
    void operator()(UDateTimePatternGenerator *generator) const { udatpg_close(generator); }
};

// One thread's formats for one locale; a change of locale starts them over.
struct Formats
{
    QString locale;
    QByteArray icuLocale;
    std::unique_ptr<UDateTimePatternGenerator, GeneratorCloser> generator;
    // An empty slot is a format not opened yet or one that failed to open; either way the next use
    // tries to open it.
    std::array<DateFormat, std::size_t(Fields::Count)> formats;
};

DateFormat openFormat(Formats &cache, Fields fields)
{
    UErrorCode status = U_ZERO_ERROR;
    // One generator serves all formats of the locale, as it is costly to open. After a failure it
    // stays empty, so a later call tries again.
    if (!cache.generator) {
        cache.generator.reset(udatpg_open(cache.icuLocale.constData(), &status));
        if (U_FAILURE(status)) {
            cache.generator.reset();
            return {};
        }
    }
    std::array<UChar, 128> pattern{};
    // The -1 tells ICU that the skeleton ends with a null. A pattern longer than the buffer sets a
    // failure status, and the returned length goes on to udat_open, so the pattern itself needs no
    // terminator.
    const int32_t length = udatpg_getBestPattern(cache.generator.get(), kSkeletons[std::size_t(fields)], -1,
                                                 pattern.data(), int32_t(pattern.size()), &status);
    if (U_FAILURE(status))
        return {};
    // Every text is written as wall-clock time in UTC: the callers' dates carry no zone, and
    // moments are turned into the local wall clock before they come here.
    DateFormat format(udat_open(UDAT_PATTERN, UDAT_PATTERN, cache.icuLocale.constData(), u"UTC", -1, pattern.data(),
                                length, &status));
    if (U_FAILURE(status))
        return {};
    return format;
}

// The returned pointer belongs to this thread's cache and holds until the thread asks for a format
// under another locale. It is null when ICU could not open the format.
const UDateFormat *formatFor(Fields fields)
{
    thread_local Formats cache;
    const QString locale = localeId();
    if (cache.locale != locale) {
        cache = Formats{};
        cache.locale = locale;
        // The keyword keeps the Gregorian calendar where the locale's usual one differs; under the
        // Thai Buddhist calendar, 2025 would be written as 2568.
        cache.icuLocale = (locale + QStringLiteral("@calendar=gregorian")).toLatin1();
    }
    DateFormat &slot = cache.formats[std::size_t(fields)];
    if (!slot)
        slot = openFormat(cache, fields);
    return slot.get();
}

QString write(Fields fields, double wallClockMillis)
{
    const UDateFormat *format = formatFor(fields);
    if (!format)
        return {};
    std::array<UChar, 256> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(format, wallClockMillis, buffer.data(), int32_t(buffer.size()), nullptr, &status);
    // A text too long for the buffer is a failure too and comes out empty rather than cut off.
    if (U_FAILURE(status))
        return {};
    QString text(reinterpret_cast<const QChar *>(buffer.data()), length);
    // ICU puts a narrow no-break space before AM and PM; the app's texts keep a plain one.
    text.replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}

double wallClock(const QDate &date, const QTime &time = QTime(0, 0))
{
    // Counts the milliseconds as if the wall clock were in UTC, which matches the zone of the
    // formats. For 1970-01-02 at 01:00 this is 1 * 86400000 + 3600000 = 90000000.
    return double(date.toJulianDay() - kEpochJulianDay) * kMillisPerDay + time.msecsSinceStartOfDay();
}

QString dateText(Fields fields, const QDate &date)
{
    return date.isValid() ? write(fields, wallClock(date)) : QString();
}

QString momentText(Fields fields, const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    const QDateTime local = moment.toLocalTime();
    return write(fields, wallClock(local.date(), local.time()));
}

// The number of the ASCII digits text[from, from + count), or -1.
int digitsAt(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    // There is no bounds check here: the caller must know that the text reaches from + count.
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QDate keyDate(std::string_view text, bool withDay)
{
    const std::size_t size = withDay ? 10 : 7;
    // The size is tested first, so the reads at 4 and 7 stay inside the text. It must match
    // exactly, so a key followed by a time is refused.
    if (text.size() != size || text[4] != '-' || (withDay && text[7] != '-'))
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    // A month key stands for the first day of its month.
    const int day = withDay ? digitsAt(text, 8, 2) : 1;
    if (year < 0 || month < 0 || day < 0)
        return {};
    // QDate itself refuses impossible days: "2025-02-30" gives an invalid date.
    return QDate(year, month, day);
}

} // namespace

QDate dayOfKey(std::string_view key)
{
    return keyDate(key, true);
}

QDate dayOfKey(QStringView key)
{
    // Anything beyond Latin-1 turns into '?', which no key holds.
    const QByteArray latin1 = key.toLatin1();
    // The view borrows the bytes of latin1, which therefore has to be a named variable that
    // outlives the call.
    return keyDate(std::string_view(latin1.constData(), std::size_t(latin1.size())), true);
}

QDate monthOfKey(std::string_view key)
{
    return keyDate(key, false);
}

QDate monthOfKey(QStringView key)
{
    const QByteArray latin1 = key.toLatin1();
    return keyDate(std::string_view(latin1.constData(), std::size_t(latin1.size())), false);
}

QString ofKey(QStringView key)
{
    // The length alone decides: "2025-03" has 7 characters and becomes "Mar 2025" in US English,
    // while any other text is read as a day key and gives an empty text if it is not one.
    if (key.size() == 7)
        return shortMonth(monthOfKey(key));
    return day(dayOfKey(key));
}

QString monthOfKeyText(QStringView key)
{
    return key.size() == 7 ? month(monthOfKey(key)) : QString();
}

QString localeId()
{
    const QLocale locale;
    // The C locale names no real language or region, so US English stands in for it.
    if (locale.language() == QLocale::C)
        return QStringLiteral("en_US");
    // The script only when it is not the language's usual one there: "sr_Latn_RS", "de_DE".
    QString id = QLocale::languageToCode(locale.language());
    if (QLocale(locale.language(), locale.territory()).script() != locale.script())
        id += QLatin1Char('_') + QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory)
        id += QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
    return id;
}

QString day(const QDate &date)
{
    return dateText(Fields::Day, date);
}

QString dayWithYear(const QDate &date)
{
    return dateText(Fields::DayWithYear, date);
}

QString dayInYear(const QDate &date, const QDate &today)
{
    return date.year() == today.year() ? day(date) : dayWithYear(date);
}

QString longDay(const QDate &date)
{
    return dateText(Fields::LongDay, date);
}

QString shortWeekdayDay(const QDate &date)
{
    return dateText(Fields::ShortWeekdayDay, date);
}

QString weekdayDay(const QDate &date)
{
    return dateText(Fields::WeekdayDay, date);
}

QString weekdayDayWithYear(const QDate &date)
{
    return dateText(Fields::WeekdayDayWithYear, date);
}

QString weekdayLongDay(const QDate &date)
{
    return dateText(Fields::WeekdayLongDay, date);
}

QString shortWeekdayName(const QDate &date)
{
    return dateText(Fields::ShortWeekdayName, date);
}

Qt::DayOfWeek firstDayOfWeek()
{
    const QLocale locale;
    // Sunday goes with the en_US that localeId() gives for the C locale.
    return locale.language() == QLocale::C ? Qt::Sunday : locale.firstDayOfWeek();
}

QString month(const QDate &date)
{
    return dateText(Fields::Month, date);
}

QString shortMonth(const QDate &date)
{
    return dateText(Fields::ShortMonth, date);
}

QString monthName(const QDate &date)
{
    return dateText(Fields::MonthName, date);
}

QString shortMonthName(const QDate &date)
{
    return dateText(Fields::ShortMonthName, date);
}

QString nameOfMonth(int month)
{
    // The year does not show; any year has every month.
    return month >= 1 && month <= 12 ? monthName(QDate(2000, month, 1)) : QString();
}

QString shortNameOfMonth(int month)
{
    return month >= 1 && month <= 12 ? shortMonthName(QDate(2000, month, 1)) : QString();
}

QString longMonthDay(const QDate &date)
{
    return dateText(Fields::LongMonthDay, date);
}

QString shortMonthShortYear(const QDate &date)
{
    if (!date.isValid())
        return {};
    // 2024 gives 24, and 2005 gives 5, which the width of 2 and the zero fill turn into "05". The
    // remainder is negative for a negative year, so the sign is dropped below.
    const int century = date.year() % 100;
    //: A month's short name and the last two digits of its year, as "Mar ’24" on a chart's month axis.
    return DateTextTr::tr("%1 \u2019%2")
        .arg(shortMonthName(date))
        .arg(century < 0 ? -century : century, 2, 10, QLatin1Char('0'));
}

QString time(const QTime &time)
{
    // Only time fields are written, so the day does not show; the epoch day adds 0 milliseconds.
    return time.isValid() ? write(Fields::Time, wallClock(QDate(1970, 1, 1), time)) : QString();
}

QString dayAndTime(const QDateTime &moment)
{
    return momentText(Fields::DayAndTime, moment);
}

QString dayWithYearAtTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    // The moment is converted once and both parts are read from the result, so the day and the
    // time agree even when the local date differs from the moment's own.
    const QDateTime local = moment.toLocalTime();
    //: A day and a time of that day, as "Mar 5, 2025 at 4:04 PM".
    return DateTextTr::tr("%1 at %2").arg(dayWithYear(local.date()), time(local.time()));
}

QString dayRange(const QDate &first, const QDate &last)
{
    if (!first.isValid() || !last.isValid())
        return {};
    // The last day always carries its year, so the first needs one only when the years differ, as
    // in "Dec 30, 2024 - Jan 2, 2025". The order of the two days is not checked.
    const QString start = first.year() == last.year() ? day(first) : dayWithYear(first);
    //: A range of days from its first to its last, as "Mar 5 - Apr 6, 2025".
    return DateTextTr::tr("%1 - %2").arg(start, dayWithYear(last));
}

} // namespace fenlark::ui::DateText
