/*
 * Turns day keys into the period and bucket texts of the trends and picks a tone for a change; the
 * two day-range labels go through one joiner and differ in their dash and in whether equal keys
 * collapse to a single date.
 */
#include "features/insights/rules/TrendLabels.h"

#include "features/insights/rules/TrendCalendar.h"
#include "ui/DateText.h"

#include <cmath>

namespace fenlark::insights {

namespace {

QString joined(std::string_view start, std::string_view end, QDate today, const QString &separator)
{
    const QDate from = dateFromDayKey(start, today);
    // Shortened only when both keys say the same year.
    const std::optional<DayParts> first = dayKeyParts(start);
    const std::optional<DayParts> last = dayKeyParts(end);
    // Both keys must parse for the first year to be dropped: 2025-03-03 with 2025-05-31 shortens,
    // 2024-12-19 with 2025-01-15 does not.
    const bool sameYear = first && last && first->year == last->year;
    return (sameYear ? shortDayText(from) : dayYearText(from)) + separator + dayYearText(dateFromDayKey(end, today));
}

} // namespace

QString trendRangeLabel(const OverTimeRange &range, QDate today)
{
    return dayYearText(dateFromDayKey(range.start, today)) + QStringLiteral(" - ") + dayYearText(dateFromDayKey(range.end, today));
}

QString dayRangeLabel(std::string_view start, std::string_view end, QDate today)
{
    if (start == end)
        return dayYearText(dateFromDayKey(start, today));
    return joined(start, end, today, QStringLiteral(" \u2013 "));
}

QString dayRangeHyphenLabel(std::string_view start, std::string_view end, QDate today)
{
    return joined(start, end, today, QStringLiteral(" - "));
}

ui::PageTone toneForChange(bool higherIsBetter, double current, double comparison)
{
    const double diff = current - comparison;
    if (std::fabs(diff) < 0.005)
        return ui::PageTone::Muted;
    // With higherIsBetter false, 80 against 100 gives -20, so both sides are false and equal:
    // Positive. 120 against 100 falls through to Warning.
    if ((diff > 0) == higherIsBetter)
        return ui::PageTone::Positive;
    return higherIsBetter ? ui::PageTone::Negative : ui::PageTone::Warning;
}

QString bucketLabel(std::string_view label)
{
    const QString text = QString::fromUtf8(label.data(), qsizetype(label.size()));
    // An empty result means the text was not read as a key, and the label is then shown unchanged.
    const QString named = ui::DateText::ofKey(text);
    return named.isEmpty() ? text : named;
}

} // namespace fenlark::insights
