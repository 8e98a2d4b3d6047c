/*
 * Turns a balance chart's range, such as "3M", into the days it is drawn at, and words the label
 * of such a day. rangeBuckets picks a start and a spacing, spaced lays out the days, and bucketsOf
 * lays them out again from the earliest day when the range begins before it. A range that is not
 * known comes back as nullopt, for which unknownRange holds the refusal. No state is kept between
 * calls.
 */
#include "localbackend/functions/accounts/BalanceBuckets.h"

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

QDate endOfMonth(const QDate &d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Daily, weekly (counted back from `asOf`) or month ends from `start` through `asOf`; the first
// bucket is always `start` and the last `asOf`.
Buckets spaced(const QDate &start, const QDate &asOf, int stepDays, bool monthly)
{
    Buckets b{{}, start, monthly};
    if (monthly) {
        b.days.push_back(start);
        // From Jan 15 to Apr 10, 2025 this gives Jan 15, Jan 31, Feb 28, Mar 31 and Apr 10. A
        // month end equal to `start` or `asOf` is left out here, so neither day appears twice.
        for (QDate end = endOfMonth(start); end < asOf; end = endOfMonth(end.addDays(1)))
            if (end > start)
                b.days.push_back(end);
        if (asOf > start)
            b.days.push_back(asOf);
        return b;
    }
    for (QDate d = asOf; d >= start; d = d.addDays(-stepDays))
        b.days.push_back(d);
    std::reverse(b.days.begin(), b.days.end());
    // Counting back may step over `start`: over 10 days at a step of 7 it yields `asOf` - 7 and
    // `asOf`, and `start` is put in 3 days before them.
    if (b.days.empty() || b.days.front() > start)
        b.days.insert(b.days.begin(), start);
    return b;
}

std::optional<Buckets> rangeBuckets(const QString &range, const QDate &asOf, const QDate &earliest, bool allowYearToDate)
{
    if (range == u"1W"_s)
        return spaced(asOf.addDays(-6), asOf, 1, false);
    if (range == u"1M"_s)
        return spaced(asOf.addMonths(-1), asOf, 1, false);
    if (range == u"3M"_s)
        return spaced(asOf.addMonths(-3), asOf, 7, false);
    if (range == u"6M"_s)
        return spaced(asOf.addMonths(-6), asOf, 7, false);
    if (range == u"YTD"_s && allowYearToDate)
        return spaced(QDate(asOf.year(), 1, 1), asOf, 7, false);
    if (range == u"1Y"_s)
        return spaced(asOf.addYears(-1), asOf, 0, true);
    if (range == u"ALL"_s) {
        // With no valid earliest day, or one past `asOf`, "ALL" is the single day `asOf`.
        const QDate start = earliest.isValid() && earliest < asOf ? earliest : asOf;
        const qint64 span = start.daysTo(asOf);
        return span <= 31 ? spaced(start, asOf, 1, false) : span <= 183 ? spaced(start, asOf, 7, false) : spaced(start, asOf, 0, true);
    }
    return std::nullopt;
}

} // namespace

std::optional<Buckets> bucketsOf(const QString &range, const QDate &asOf, const QDate &earliest, bool allowYearToDate)
{
    auto b = rangeBuckets(range, asOf, earliest, allowYearToDate);
    if (!b || !earliest.isValid() || earliest <= b->start || earliest > asOf)
        return b;
    const QDate asked = b->start;
    // The first gap can be shorter than the rest, so the step is read between the second and third
    // days.
    const qint64 step = b->days.size() > 2 ? b->days[1].daysTo(b->days[2]) : 1;
    b = b->monthly ? spaced(earliest, asOf, 0, true) : spaced(earliest, asOf, int(std::clamp<qint64>(step, 1, 7)), false);
    // spaced has set `start` to `earliest`; the range's own start is put back.
    b->start = asked;
    return b;
}

void appendBucketLabel(std::string &out, const QDate &d, bool monthly)
{
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    // `d` must be valid: an invalid QDate has month 0, which would index before the array.
    const int n = monthly ? std::snprintf(text, sizeof text, "\"%s %04d\"", kMonths[d.month() - 1], d.year())
                          : std::snprintf(text, sizeof text, "\"%s %d\"", kMonths[d.month() - 1], d.day());
    out.append(text, std::size_t(std::clamp(n, 0, int(sizeof text) - 1)));
}

QString bucketLabel(const QDate &d, bool monthly)
{
    std::string quoted;
    appendBucketLabel(quoted, d, monthly);
    return QString::fromLatin1(quoted.data() + 1, qsizetype(quoted.size()) - 2);
}

Unexpected<FunctionFailure> unknownRange()
{
    return Unexpected(refuse(u"INVALID_RANGE"_s, u"That range is not one the app offers."_s));
}

} // namespace fenlark::localbackend::accounts
