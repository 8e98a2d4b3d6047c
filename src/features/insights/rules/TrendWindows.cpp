/*
 * Resolves one day into the date ranges, comparison ranges and labels of every trend window, and
 * maps the window, basis and metric enums to and from their wire texts. The day is split into
 * year, month and day once, and the ranges are then built by plain arithmetic on those numbers.
 * That arithmetic steps outside the calendar on purpose, with month 0 or day 0, and counts on the
 * key builder to carry it into a real date. A resolved window can then write itself out as a
 * request entry.
 */
#include "features/insights/rules/TrendWindows.h"

#include "features/insights/rules/TrendCalendar.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace fenlark::insights {

namespace {

struct WindowsTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendWindows)
};

// Both directions of the mapping read this table, so a new window needs a row here. Without one
// its raw value is empty and its window key starts with the colon.
constexpr std::array<std::pair<TrendWindowId, std::string_view>, 6> kWindowIds{{
    {TrendWindowId::Mtd, "mtd"},
    {TrendWindowId::LastMonth, "last-month"},
    {TrendWindowId::FourWeeks, "4w"},
    {TrendWindowId::TwelveWeeks, "12w"},
    {TrendWindowId::Ytd, "ytd"},
    {TrendWindowId::TwelveMonths, "12m"},
}};

// A linear search for an exact, case-sensitive match; an unknown text gives no value rather than a
// default, so the caller has to choose one.
template<class T, std::size_t N>
std::optional<T> fromRaw(const std::array<std::pair<T, std::string_view>, N> &table, std::string_view raw)
{
    for (const auto &[value, text] : table)
        if (text == raw)
            return value;
    return std::nullopt;
}

template<class T, std::size_t N>
std::string_view toRaw(const std::array<std::pair<T, std::string_view>, N> &table, T value)
{
    for (const auto &[v, text] : table)
        if (v == value)
            return text;
    return {};
}

constexpr std::array<std::pair<TrendBasis, std::string_view>, 2> kBases{{{TrendBasis::Prior, "prior"}, {TrendBasis::Year, "year"}}};
constexpr std::array<std::pair<TrendMetric, std::string_view>, 3> kMetrics{
    {{TrendMetric::Spend, "spend"}, {TrendMetric::Income, "income"}, {TrendMetric::Net, "net"}}};

// Callers pass numbers outside the calendar: day 0 of the next month stands for the last day of
// this one, and month 0 for December of the year before.
std::string K(long long year, long long month, long long day)
{
    return dayKeyFromParts(year, month, day);
}

// The parts of a key made by K, which is always a day.
DayParts P(const std::string &key)
{
    return dayKeyParts(key).value_or(DayParts{});
}

// The same day number in a month, cut to the month's length.
std::string sameDayIn(long long year, long long month, int day)
{
    // The month is normalised before its length is looked up, since the length depends on the real
    // year. 2025-03-31 taken to February gives 28, and 2024-02-29 taken to 2023 gives 2023-02-28.
    const YearMonth ym = normalizeYearMonth(year, month);
    return K(ym.year, ym.month, std::min<long long>(daysInTrendMonth(ym.year, ym.month), day));
}

ResolvedTrendWindow window(TrendWindowId id, TrendBasis basis, const char *bucket, std::string start, std::string end,
                           std::string comparisonStart, std::string comparisonEnd, std::optional<std::string> chartEnd,
                           QString label, bool cumulative)
{
    // The values fill the struct by position. The four dates have the same type, so a swapped pair
    // would still compile.
    return {trendWindowKey(id, basis), id, bucket, std::move(start), std::move(end), std::move(comparisonStart),
            std::move(comparisonEnd), std::move(chartEnd), std::move(label), cumulative};
}

} // namespace

std::string_view rawValue(TrendWindowId id)
{
    return toRaw(kWindowIds, id);
}

std::string_view rawValue(TrendBasis basis)
{
    return toRaw(kBases, basis);
}

std::string_view rawValue(TrendMetric metric)
{
    return toRaw(kMetrics, metric);
}

std::optional<TrendWindowId> trendWindowIdFrom(std::string_view raw)
{
    return fromRaw(kWindowIds, raw);
}

std::optional<TrendBasis> trendBasisFrom(std::string_view raw)
{
    return fromRaw(kBases, raw);
}

std::optional<TrendMetric> trendMetricFrom(std::string_view raw)
{
    return fromRaw(kMetrics, raw);
}

bool supportsPriorBasis(TrendWindowId id)
{
    return id != TrendWindowId::Ytd && id != TrendWindowId::TwelveMonths;
}

std::string trendWindowKey(TrendWindowId id, TrendBasis basis)
{
    // Asking for year to date with the prior basis gives "ytd:year", so a stored choice of basis
    // still finds an existing window.
    const TrendBasis shown = supportsPriorBasis(id) ? basis : TrendBasis::Year;
    return std::string(rawValue(id)) + ":" + std::string(rawValue(shown));
}

backend::BackendArgs ResolvedTrendWindow::requestEntry() const
{
    backend::BackendArgs entry;
    entry.set("key", key)
        .set("bucketSize", bucketSize)
        .set("startDate", startDate)
        .set("endDate", endDate)
        .set("comparisonStartDate", comparisonStartDate)
        .set("comparisonEndDate", comparisonEndDate)
        .setIfGiven("comparisonChartEndDate", comparisonChartEndDate);
    return entry;
}

std::vector<ResolvedTrendWindow> resolveTrendWindows(std::string_view dayKey, QDate today)
{
    // A key that is not a day (none set yet, or a broken one) resolves as today.
    const auto [y, m, d] = dayKeyPartsOr(dayKey, today);
    // A readable key is kept as it was written; only an unreadable one is rebuilt from the
    // fallback parts.
    const std::string end = dayKeyParts(dayKey) ? std::string(dayKey) : K(y, m, d);
    const DayParts p = P(K(y, m - 1, 1)); // the month before
    const DayParts q = P(K(y, m - 2, 1)); // the month before that
    const std::string sameDayLastYear = sameDayIn(y - 1, m, d);
    const std::string sameDayOfPrior = sameDayIn(p.year, p.month, d);
    const auto label = [&](const std::string &key, QString (*text)(QDate)) { return text(dateFromDayKey(key, today)); };

    std::vector<ResolvedTrendWindow> windows;
    windows.reserve(10);
    using enum TrendWindowId;
    // The sums stop at the same day of the prior month, while the chart end runs on to that
    // month's last day. For 2025-03-31 the comparison is 2025-02-01 to 2025-02-28.
    windows.push_back(window(Mtd, TrendBasis::Prior, "day", K(y, m, 1), end, K(p.year, p.month, 1), sameDayOfPrior,
                             K(p.year, p.month + 1, 0), WindowsTr::tr("vs the same days of %1").arg(label(K(p.year, p.month, 1), monthNameText)),
                             true));
    windows.push_back(window(Mtd, TrendBasis::Year, "day", K(y, m, 1), end, K(y - 1, m, 1), sameDayLastYear, K(y - 1, m + 1, 0),
                             WindowsTr::tr("vs the same days of %1").arg(label(K(y - 1, m, 1), monthYearText)), true));
    // Both sides are whole months, so neither depends on the day: in June 2025 it is May 1 to 31
    // against April 1 to 30.
    windows.push_back(window(LastMonth, TrendBasis::Prior, "day", K(p.year, p.month, 1), K(p.year, p.month + 1, 0),
                             K(q.year, q.month, 1), K(q.year, q.month + 1, 0), std::nullopt,
                             WindowsTr::tr("vs %1").arg(label(K(q.year, q.month, 1), monthNameText)), true));
    windows.push_back(window(LastMonth, TrendBasis::Year, "day", K(p.year, p.month, 1), K(p.year, p.month + 1, 0),
                             K(p.year - 1, p.month, 1), K(p.year - 1, p.month + 1, 0), std::nullopt,
                             WindowsTr::tr("vs %1").arg(label(K(p.year - 1, p.month, 1), monthYearText)), true));
    for (const auto &[id, weeks] : {std::pair{FourWeeks, 4}, std::pair{TwelveWeeks, 12}}) {
        // The range includes its end day, hence the + 1: four weeks ending 2025-06-05 start on
        // 2025-05-09, which is 28 days.
        const std::string start = K(y, m, d - 7 * weeks + 1);
        const DayParts s = P(start);
        // The prior range ends the day before this one starts, so no day is counted twice. With
        // the start on 2025-05-09 it runs from 2025-04-11 to 2025-05-08.
        const std::string priorEnd = K(s.year, s.month, s.day - 1);
        const DayParts e = P(priorEnd);
        // 364 days back, so the weekdays line up.
        windows.push_back(window(id, TrendBasis::Prior, "week", start, end, K(e.year, e.month, e.day - 7 * weeks + 1), priorEnd,
                                 std::nullopt, WindowsTr::tr("vs the %1 weeks before").arg(weeks), false));
        // 364 is 52 whole weeks. Both ends move by the same amount, so the length stays equal:
        // 2025-05-09 goes back to 2024-05-10.
        windows.push_back(window(id, TrendBasis::Year, "week", start, end, K(s.year, s.month, s.day - 364), K(y, m, d - 364),
                                 std::nullopt, WindowsTr::tr("vs the same %1 weeks last year").arg(weeks), false));
    }
    windows.push_back(window(Ytd, TrendBasis::Year, "month", K(y, 1, 1), end, K(y - 1, 1, 1), sameDayLastYear, std::nullopt,
                             WindowsTr::tr("vs %1 through %2").arg(QString::number(y - 1), label(end, shortDayText)), false));
    // Eleven months back plus the current, partly elapsed month make twelve. For 2025-06-05 the
    // window starts on 2024-07-01 and is compared with 2023-07-01 to 2024-06-05.
    const DayParts t = P(K(y, m - 11, 1));
    windows.push_back(window(TwelveMonths, TrendBasis::Year, "month", K(t.year, t.month, 1), end, K(t.year - 1, t.month, 1),
                             sameDayLastYear, std::nullopt, WindowsTr::tr("vs the 12 months before"), false));
    return windows;
}

} // namespace fenlark::insights
