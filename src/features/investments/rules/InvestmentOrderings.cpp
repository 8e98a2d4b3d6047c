/*
 * Orders holdings and securities, cuts value histories to a range, and supplies the raw names,
 * labels and month keys that go with those choices. Raw names and enum values convert both ways
 * through shared tables. The top-holdings order, the only one that shortens its list, and the
 * offer to show more rest on the same limit, so the offer matches what was cut. Inputs are copied
 * or read, except where securities are sorted in place.
 */
#include "features/investments/rules/InvestmentOrderings.h"

#include "features/investments/rules/InvestmentDates.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>

namespace fenlark::investments {

namespace {

struct OrderTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentOrderings)
};

// The position in each table is the enum's numeric value, in both directions. Reordering a table
// or its enum alone would silently map names to the wrong choice.
constexpr std::array<std::string_view, 5> kHoldingsSorts{"top", "highestValue", "lowestValue", "highestChange", "lowestChange"};
constexpr std::array<std::string_view, 3> kPageSorts{"value", "gain", "name"};
constexpr std::array<std::string_view, 5> kRanges{"1M", "3M", "6M", "1Y", "All"};
// One entry fewer than the ranges: "All" has no month count, so it must be ruled out before
// indexing here.
constexpr std::array<int, 4> kRangeMonths{1, 3, 6, 12};
constexpr std::size_t kTop = 10;

template<class E, std::size_t N>
std::optional<E> fromRaw(const std::array<std::string_view, N> &raws, std::string_view raw)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (raws[i] == raw)
            return E(i);
    }
    return std::nullopt;
}

std::optional<QString> qtext(const std::optional<records::SharedText> &text)
{
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
}

// One holding's place in the order: its position in the list, value and change.
struct HoldingKey
{
    // The sorts move these small keys instead of whole holdings; the position leads back to the
    // holding at the end.
    std::size_t position;
    double value;
    std::optional<double> change;
};

} // namespace

std::string_view rawValue(InvestmentHoldingsSort sort)
{
    return kHoldingsSorts[std::size_t(sort)];
}

std::optional<InvestmentHoldingsSort> holdingsSortFromRaw(std::string_view raw)
{
    return fromRaw<InvestmentHoldingsSort>(kHoldingsSorts, raw);
}

QString holdingsSortLabel(InvestmentHoldingsSort sort)
{
    switch (sort) {
    case InvestmentHoldingsSort::Top:
        return OrderTr::tr("Top holdings");
    case InvestmentHoldingsSort::HighestValue:
        return OrderTr::tr("Highest value");
    case InvestmentHoldingsSort::LowestValue:
        return OrderTr::tr("Lowest value");
    case InvestmentHoldingsSort::HighestChange:
        return OrderTr::tr("Highest % change");
    case InvestmentHoldingsSort::LowestChange:
        return OrderTr::tr("Lowest % change");
    }
    return {};
}

std::string_view rawValue(InvestmentPageSort sort)
{
    return kPageSorts[std::size_t(sort)];
}

std::optional<InvestmentPageSort> pageSortFromRaw(std::string_view raw)
{
    return fromRaw<InvestmentPageSort>(kPageSorts, raw);
}

std::string_view rawValue(InvestmentRange range)
{
    return kRanges[std::size_t(range)];
}

std::optional<InvestmentRange> rangeFromRaw(std::string_view raw)
{
    return fromRaw<InvestmentRange>(kRanges, raw);
}

std::vector<InvestmentHolding> orderedAccountHoldings(const std::vector<InvestmentHolding> &holdings, InvestmentHoldingsSort sort)
{
    std::vector<HoldingKey> keys;
    keys.reserve(holdings.size());
    for (std::size_t i = 0; i < holdings.size(); ++i)
        keys.push_back({i, holdings[i].value, holdings[i].gainPercent});
    const auto largerFirst = [](const HoldingKey &a, const HoldingKey &b) { return a.value > b.value; };
    switch (sort) {
    case InvestmentHoldingsSort::Top:
    case InvestmentHoldingsSort::HighestValue:
        std::stable_sort(keys.begin(), keys.end(), largerFirst);
        break;
    case InvestmentHoldingsSort::LowestValue:
        std::stable_sort(keys.begin(), keys.end(), [](const HoldingKey &a, const HoldingKey &b) { return a.value < b.value; });
        break;
    case InvestmentHoldingsSort::HighestChange:
    case InvestmentHoldingsSort::LowestChange: {
        const bool highest = sort == InvestmentHoldingsSort::HighestChange;
        // Holdings without a change go last in both directions, largest value first. The split
        // also has to come before the sort, whose comparison reads the change unchecked. With
        // changes 5, none, -2, 5 and values 100, 900, 50, 300, highest first gives 300, 100, 50,
        // 900 and lowest first gives 50, 300, 100, 900.
        const auto split = std::stable_partition(keys.begin(), keys.end(), [](const HoldingKey &k) { return k.change.has_value(); });
        // Equal changes: the larger value first in both directions.
        std::stable_sort(keys.begin(), split, [highest](const HoldingKey &a, const HoldingKey &b) {
            if (*a.change != *b.change)
                return highest ? *a.change > *b.change : *a.change < *b.change;
            return a.value > b.value;
        });
        std::stable_sort(split, keys.end(), largerFirst);
        break;
    }
    }
    // The cut has to follow the sort, or it would keep the first ten as they came rather than the
    // ten largest.
    if (sort == InvestmentHoldingsSort::Top && keys.size() > kTop)
        keys.resize(kTop);
    std::vector<InvestmentHolding> ordered;
    ordered.reserve(keys.size());
    for (const HoldingKey &key : keys)
        ordered.push_back(holdings[key.position]);
    return ordered;
}

void sortSecuritiesByValue(std::vector<InvestmentSecurity> &securities)
{
    std::stable_sort(securities.begin(), securities.end(),
                     [](const InvestmentSecurity &a, const InvestmentSecurity &b) { return a.value > b.value; });
}

std::vector<InvestmentSecurity> orderedSecurities(std::vector<InvestmentSecurity> securities, InvestmentPageSort sort)
{
    // Sorting by value first settles later ties: the stable steps below keep equal gains and equal
    // names with the larger value ahead, and leave securities without a gain in value order at the
    // end.
    sortSecuritiesByValue(securities);
    switch (sort) {
    case InvestmentPageSort::Value:
        break;
    case InvestmentPageSort::Gain: {
        const auto split = std::stable_partition(securities.begin(), securities.end(),
                                                 [](const InvestmentSecurity &s) { return s.gainPercent.has_value(); });
        std::stable_sort(securities.begin(), split, [](const InvestmentSecurity &a, const InvestmentSecurity &b) {
            return *a.gainPercent > *b.gainPercent;
        });
        break;
    }
    case InvestmentPageSort::Name: {
        QCollator collator{QLocale()};
        // Digits compare as numbers, so "Fund 2" comes before "Fund 10".
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QString, std::size_t>> names;
        names.reserve(securities.size());
        // Each display name is built once here, rather than again in every comparison.
        for (std::size_t i = 0; i < securities.size(); ++i)
            names.emplace_back(ui::kit::securityDisplayName(qtext(securities[i].tickerSymbol), qtext(securities[i].securityName)), i);
        std::stable_sort(names.begin(), names.end(),
                         [&collator](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
        std::vector<InvestmentSecurity> byName;
        byName.reserve(securities.size());
        for (const auto &[name, index] : names)
            byName.push_back(std::move(securities[index]));
        return byName;
    }
    }
    return securities;
}

std::optional<std::string> rangeStartDay(InvestmentRange range, std::string_view todayKey)
{
    if (range == InvestmentRange::All)
        return std::nullopt;
    std::vector<int> parts;
    std::size_t from = 0;
    while (from <= todayKey.size()) {
        const std::size_t dash = std::min(todayKey.find('-', from), todayKey.size());
        const std::string_view piece = todayKey.substr(from, dash - from);
        // Nine digits at most keep stoi within the range of int. A piece that is empty or not all
        // digits is dropped, and the count of three is checked afterwards.
        bool digits = !piece.empty() && piece.size() <= 9;
        for (const char c : piece)
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            parts.push_back(std::stoi(std::string(piece)));
        from = dash + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    // Months are counted from year 0 with January as 0, so going back across a new year needs no
    // special case: one month before 2025-01 is 24300 - 1 = 24299, which gives year 2024 and month
    // 12.
    const int index = parts[0] * 12 + parts[1] - 1 - kRangeMonths[std::size_t(range)];
    const int year = index / 12;
    const int month = index % 12 + 1;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return std::nullopt;
    // Adding days to the first lets a day the month lacks run over instead of failing: one month
    // before 2025-03-31 starts at February 1 plus 30 days, which is 2025-03-03.
    const QDate start = first.addDays(parts[2] - 1);
    if (!start.isValid())
        return std::nullopt;
    return start.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::vector<InvestmentValuePoint> pointsInRange(const std::vector<InvestmentValuePoint> &points, InvestmentRange range,
                                                std::string_view todayKey)
{
    const auto start = rangeStartDay(range, todayKey);
    if (!start)
        return points;
    std::vector<InvestmentValuePoint> kept;
    const InvestmentValuePoint *before = nullptr;
    bool onStart = false;
    for (const InvestmentValuePoint &point : points) {
        // Dates written yyyy-MM-dd compare as text in calendar order, so no parsing is needed.
        if (point.date.view() >= *start) {
            onStart = onStart || point.date.view() == *start;
            kept.push_back(point);
        } else {
            // Ends up as the last earlier point in the list, which is the nearest one provided the
            // points run oldest first.
            before = &point;
        }
    }
    // The value held when the range began is carried to its first day, so the line starts at the
    // edge. With a start of 2025-02-10 and points of 900 on the 7th and 950 on the 12th, the
    // result is 900 on the 10th, then 950. If every point is older, that one carried point is the
    // whole result.
    if (before && !onStart)
        kept.insert(kept.begin(), InvestmentValuePoint{records::SharedText(*start), before->value});
    return kept;
}

std::optional<HoldingsMoreOffer> holdingsMoreOffer(InvestmentHoldingsSort sort, std::vector<double> values, int shown)
{
    std::stable_sort(values.begin(), values.end(), std::greater<>());
    const int count = int(values.size());
    const int first = std::min(count, int(kTop));
    // With 14 holdings and 10 shown, the offer names 4 more and the sum of the 4 smallest values.
    // It leads to the highest-value order, which starts with the same ten and goes on to the rest.
    if (sort == InvestmentHoldingsSort::Top && shown < count) {
        const int hidden = count - first;
        const double rest = std::accumulate(values.begin() + first, values.end(), 0.0);
        return HoldingsMoreOffer{OrderTr::tr("Show %n smaller holding(s)", nullptr, hidden), ui::MoneyText::full(rest),
                                 InvestmentHoldingsSort::HighestValue};
    }
    if (sort == InvestmentHoldingsSort::HighestValue && count > int(kTop))
        return HoldingsMoreOffer{OrderTr::tr("Show fewer holdings"), std::nullopt, InvestmentHoldingsSort::Top};
    return std::nullopt;
}

std::string shiftMonthKey(int months, const QDate &date)
{
    // Qt shortens the day to fit the target month, so Mar 31 less one month stays in February.
    // Only year and month are used: -1 from 2025-01-31 gives "2024-12".
    QDate shifted = date.addMonths(months);
    if (!shifted.isValid())
        shifted = date;
    // An invalid input date still yields a well-formed key, "2000-01".
    const int year = shifted.isValid() ? shifted.year() : 2000;
    const int month = shifted.isValid() ? shifted.month() : 1;
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).toStdString();
}

QString investingMonthLabel(std::string_view key)
{
    // Adding the first of the month lets a key such as "2025-03" use the day parser and its cache.
    // A key that fails to parse is shown as it is.
    const auto day = parseInvestmentDate(std::string(key) + "-01");
    if (!day)
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    return ui::DateText::shortMonth(*day);
}

InvestmentPriceRefreshState InvestmentPriceRefreshState::finished(std::optional<bool> refreshedAlready)
{
    using K = Kind;
    // No value means the request failed; true means prices were refreshed a moment ago, false that
    // a refresh is now under way. The last two both count as done and differ only in their
    // message.
    if (!refreshedAlready)
        return {K::Failed, OrderTr::tr("Couldn't refresh prices. Try again.")};
    if (*refreshedAlready)
        return {K::Done, OrderTr::tr("Prices were just refreshed. Try again in a minute.")};
    return {K::Done, OrderTr::tr("Refreshing prices. New prices appear once your bank responds.")};
}

} // namespace fenlark::investments
