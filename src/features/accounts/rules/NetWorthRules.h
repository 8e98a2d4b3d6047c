#pragma once

#include "backend/records/AccountTotals.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/NetWorthHistory.h"
#include "features/accounts/rules/AccountTone.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::accounts {

// The change of net worth over the history's points, to the cent; over the accounts with a
// balance throughout when some lack one.
struct NetWorthRangeChange
{
    double change = 0;
    bool excludesAccounts = false;
    QString startBucketKey;
    QString endBucketKey;
    bool operator==(const NetWorthRangeChange &) const = default;
};
std::optional<NetWorthRangeChange> netWorthRangeChange(const std::vector<records::NetWorthHistoryPoint> &points);

// The ranges the toggle offers, in order, and how each is named: "All" for "ALL".
const std::vector<QString> &netWorthRanges();
QString rangeLabel(const QString &range);

// "+$1,240.00 · 3M", "$0.00 · 1M", "($50.00) · 1Y" and its tone.
QString changeText(const NetWorthRangeChange &change, const QString &range);
AccountTone::Value changeTone(double change);
// "Mar 3, 2025 – Jun 2, 2025".
QString changeTooltip(const NetWorthRangeChange &change);
// "Change excluding A, B".
QString excludingText(const std::vector<records::Text> &names);

// The net-worth chart's maths.
struct ChartSample
{
    int index = 0;
    double value = 0;
    int run = 0; // unbroken stretches of usable values, numbered from 1
    bool operator==(const ChartSample &) const = default;
};
std::vector<ChartSample> chartSamples(const std::vector<std::optional<double>> &values);
struct ChartDomain
{
    double lower = 0;
    double upper = 10;
    bool operator==(const ChartDomain &) const = default;
};
ChartDomain chartYDomain(const std::vector<double> &values);
// False when the full net worth lies so far from the available accounts' line that drawing
// both would flatten the dashed one.
bool solidFitsAvailableBand(const std::vector<double> &solid, const std::vector<double> &available);
std::vector<int> chartTickIndices(int count);

} // namespace fenlark::accounts
