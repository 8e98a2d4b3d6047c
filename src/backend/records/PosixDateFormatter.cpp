/*
 * Turns time points into text and back through one ICU format per object. The constructor sets it
 * up or, on an ICU error, leaves it null; format() then gives empty text and parse() no value.
 * Both hold the mutex while they use it.
 */
#include "backend/records/PosixDateFormatter.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

namespace fenlark::records {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

struct PosixDateFormatter::Impl
{
    std::unique_ptr<icu::SimpleDateFormat> format;
};

PosixDateFormatter::PosixDateFormatter(const std::string &pattern)
    : m_impl(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale posix("en_US_POSIX");
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), posix, status);
    if (U_FAILURE(status))
        return;
    // The calendar takes the default (device) time zone.
    auto *calendar = new icu::GregorianCalendar(posix, status);
    // The format owns the calendar only from adoptCalendar() on, so this path deletes it.
    if (U_FAILURE(status)) {
        delete calendar;
        return;
    }
    format->adoptCalendar(calendar);
    // Must follow adoptCalendar(), as leniency is set on the calendar held. A lenient one would
    // roll 2024-02-30 over to 1 March.
    format->setLenient(false);
    m_impl->format = std::move(format);
}

PosixDateFormatter::~PosixDateFormatter() = default;

std::string PosixDateFormatter::format(TimePoint time) const
{
    std::string result;
    const std::lock_guard lock(m_mutex);
    if (!m_impl->format)
        return result;
    const UDate date = std::chrono::duration_cast<Milliseconds>(time.time_since_epoch()).count();
    icu::UnicodeString text;
    m_impl->format->format(date, text);
    text.toUTF8String(result);
    return result;
}

std::optional<PosixDateFormatter::TimePoint> PosixDateFormatter::parse(std::string_view text) const
{
    const icu::UnicodeString input =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const std::lock_guard lock(m_mutex);
    if (!m_impl->format)
        return std::nullopt;
    icu::ParsePosition position(0);
    // Fields the pattern lacks take defaults: "2024-05" gives midnight on 1 May in the calendar's
    // zone.
    const UDate date = m_impl->format->parse(input, position);
    // Trailing text is no parse error: "2024-05-01x" stops at index 10 of 11, which the length
    // check rejects.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Milliseconds(date)));
}

const PosixDateFormatter &monthKeyFormatter()
{
    // Built once, on first use, even when threads race for it.
    static const PosixDateFormatter formatter("yyyy-MM");
    return formatter;
}

const PosixDateFormatter &dayKeyFormatter()
{
    static const PosixDateFormatter formatter("yyyy-MM-dd");
    return formatter;
}

} // namespace fenlark::records
