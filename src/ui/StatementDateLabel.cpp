/*
 * Parses a fixed ISO pattern with one ICU format and writes the result with another, both held in
 * a single lazily made object. Every call shares that pair, so parsing and formatting happen under
 * its mutex. When either format is absent or the text isn't fully consumed, the input is returned
 * as it came.
 */
#include "ui/StatementDateLabel.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <mutex>

namespace fenlark::ui {

namespace {

struct StatementDates
{
    StatementDates()
    {
        UErrorCode status = U_ZERO_ERROR;
        auto read = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"yyyy-MM-dd"),
                                                            icu::Locale("en_US_POSIX"), status);
        if (U_SUCCESS(status)) {
            // The calendar takes ownership of the zone it is given, while getGMT() returns a
            // shared one, so it gets a clone.
            auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), status);
            if (U_SUCCESS(status)) {
                // The ISO-8601 calendar: weeks from Monday, the first week with four days.
                calendar->setFirstDayOfWeek(UCAL_MONDAY);
                calendar->setMinimalDaysInFirstWeek(4);
                read->adoptCalendar(calendar.release());
            }
            // Leniency is kept in the calendar, so this must follow adoptCalendar. Strict parsing
            // refuses 2025-02-30 instead of rolling it over to March 2.
            read->setLenient(false);
            reader = std::move(read);
        }
        // The default locale is read once, at the first label; a later change of it has no effect
        // here.
        writer.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()));
        if (writer)
            writer->setTimeZone(*icu::TimeZone::getGMT());
    }

    std::unique_ptr<icu::SimpleDateFormat> reader;
    std::unique_ptr<icu::DateFormat> writer;
    std::mutex mutex; // ICU date formats are not safe for concurrent use
};

// Made once, on first use.
StatementDates &statementDates()
{
    static StatementDates dates;
    return dates;
}

} // namespace

QString statementDateLabel(const QString &date)
{
    StatementDates &dates = statementDates();
    if (!dates.reader || !dates.writer)
        return date;
    const icu::UnicodeString text(reinterpret_cast<const UChar *>(date.utf16()), int32_t(date.size()));
    const std::lock_guard lock(dates.mutex);
    icu::ParsePosition position(0);
    const UDate when = dates.reader->parse(text, position);
    // The parser may stop early without an error: "2025-06-05T10:00" ends at index 10 of 16 and so
    // comes back unchanged.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length())
        return date;
    icu::UnicodeString written;
    dates.writer->format(when, written);
    return QString(reinterpret_cast<const QChar *>(written.getBuffer()), written.length());
}

} // namespace fenlark::ui
