/*
 * Computes what the net-worth card says and how its chart is laid out, from values that may have
 * gaps. One branch reduces the history to a rounded change, which is then worded and given a tone.
 * The other turns the series into samples, a value range and tick positions. The functions keep no
 * state between calls, and the point functions take their input in the order given, without
 * sorting it.
 */
#include "features/accounts/rules/NetWorthRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts {

namespace {

// A missing value, a NaN and an infinity all count as a gap.
bool usable(const std::optional<double> &value) { return value && std::isfinite(*value); }

// Clears floating-point residue, so a difference under half a cent becomes zero and passes the
// exact zero tests in changeText and changeTone.
double roundedToCents(double value) { return std::round(value * 100) / 100; }

} // namespace

// A single gap in netWorth moves the whole calculation to availableNetWorth, so the two measures
// are never subtracted from each other. With netWorth 100, none, 130 and availableNetWorth 80, 85,
// 95 the change is 15 and excludesAccounts is true.
std::optional<NetWorthRangeChange> netWorthRangeChange(const std::vector<records::NetWorthHistoryPoint> &points)
{
    if (points.size() < 2)
        return std::nullopt;
    const bool complete = std::all_of(points.begin(), points.end(), [](const auto &p) { return usable(p.netWorth); });
    if (complete)
        return NetWorthRangeChange{roundedToCents(*points.back().netWorth - *points.front().netWorth), false,
                                   records::qstr(points.front().bucketKey), records::qstr(points.back().bucketKey)};
    // The bucket keys come from the first and last points kept, which may lie inside the range
    // asked for.
    const records::NetWorthHistoryPoint *first = nullptr;
    const records::NetWorthHistoryPoint *last = nullptr;
    int kept = 0;
    for (const records::NetWorthHistoryPoint &point : points) {
        if (!usable(point.availableNetWorth))
            continue;
        if (!first)
            first = &point;
        last = &point;
        ++kept;
    }
    // A lone kept point would be both ends and read as a change of zero.
    if (kept < 2)
        return std::nullopt;
    return NetWorthRangeChange{roundedToCents(*last->availableNetWorth - *first->availableNetWorth), true,
                               records::qstr(first->bucketKey), records::qstr(last->bucketKey)};
}

const std::vector<QString> &netWorthRanges()
{
    static const std::vector<QString> ranges{QStringLiteral("1W"), QStringLiteral("1M"), QStringLiteral("3M"),
                                             QStringLiteral("6M"), QStringLiteral("1Y"), QStringLiteral("ALL")};
    return ranges;
}

QString rangeLabel(const QString &range) { return range == QLatin1String("ALL") ? AccountsTr::tr("All") : range; }

QString changeText(const NetWorthRangeChange &change, const QString &range)
{
    QString amount;
    // Amounts rounded to cents are either zero or at least 0.01 in size, so the 0.005 limit falls
    // between them. Negative amounts take their sign from the formatter.
    if (change.change == 0)
        amount = QStringLiteral("$0.00");
    else if (change.change >= 0.005)
        amount = QLatin1Char('+') + ui::MoneyText::full(change.change);
    else
        amount = ui::MoneyText::full(change.change);
    // Both arguments are filled in by one call, so a percent sequence inside the first is not
    // replaced by the second.
    return AccountsTr::tr("%1 · %2").arg(amount, rangeLabel(range));
}

AccountTone::Value changeTone(double change)
{
    return change > 0 ? AccountTone::Gain : change < 0 ? AccountTone::Loss : AccountTone::Muted;
}

QString changeTooltip(const NetWorthRangeChange &change)
{
    return AccountsTr::tr("%1 – %2").arg(accountsDateLabel(change.startBucketKey, true), accountsDateLabel(change.endBucketKey, true));
}

QString excludingText(const std::vector<records::Text> &names)
{
    QStringList list;
    for (const records::Text &name : names)
        list << records::qstr(name);
    return AccountsTr::tr("Change excluding %1").arg(list.join(QStringLiteral(", ")));
}

// The index is the position in the input, so gaps keep their width on the chart. The values 5,
// none, none, 7, 8 give samples at 0, 3 and 4 in runs 1, 2 and 2.
std::vector<ChartSample> chartSamples(const std::vector<std::optional<double>> &values)
{
    std::vector<ChartSample> samples;
    int run = 0;
    bool open = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!usable(values[i])) {
            open = false;
            continue;
        }
        // The run number rises at the next usable value and not at the gap, so leading or repeated
        // gaps skip no number.
        if (!open) {
            ++run;
            open = true;
        }
        samples.push_back({int(i), *values[i], run});
    }
    return samples;
}

ChartDomain chartYDomain(const std::vector<double> &values)
{
    const auto [lower, upper] = charts::paddedValueDomain(values);
    return {lower, upper};
}

bool solidFitsAvailableBand(const std::vector<double> &solid, const std::vector<double> &available)
{
    if (solid.empty() || available.empty())
        return true;
    const auto [lo, hi] = std::minmax_element(available.begin(), available.end());
    const double magnitude = std::max(std::fabs(*lo), std::fabs(*hi));
    // The two floors keep a flat line from having no tolerance. For 1000 to 1400 the pad is the
    // spread, 400, and solid values from 200 to 2200 fit; for a constant 10000 it is 200, allowing
    // 9600 to 10400.
    const double pad = std::max({*hi - *lo, magnitude * 0.02, 50.0});
    return std::all_of(solid.begin(), solid.end(), [&](double v) { return v >= *lo - 2 * pad && v <= *hi + 2 * pad; });
}

std::vector<int> chartTickIndices(int count)
{
    if (count <= 0)
        return {};
    // With one point the spacing below would divide by zero.
    if (count == 1)
        return {0};
    // At most seven ticks are spread evenly, and both ends are included. A count of 9 gives 0, 1,
    // 3, 4, 5, 7, 8.
    const int k = std::min(count, 7);
    std::vector<int> ticks;
    for (int i = 0; i < k; ++i) {
        const int tick = int(std::round(double(i) / double(k - 1) * double(count - 1)));
        if (std::find(ticks.begin(), ticks.end(), tick) == ticks.end())
            ticks.push_back(tick);
    }
    return ticks;
}

} // namespace fenlark::accounts
