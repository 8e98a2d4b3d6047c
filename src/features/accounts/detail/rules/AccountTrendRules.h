#pragma once

#include "backend/records/AccountTrend.h"
#include "backend/records/BudgetAccount.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenlark::accounts::detail {

// The range keys, in the order the pills show them; sent to the backend as written.
const QStringList &trendRanges();

// A point's balance as the chart plots it: as stored for savings and other accounts; owed
// (positive) for debts, where a synced card's debt is negative. Never -0.
double trendDisplayValue(const records::BudgetAccount &account, double balance);

// The samples of the chart: always 64 values interpolated over the points in order (one value
// repeated), none without values.
constexpr int kTrendSampleCount = 64;
std::vector<double> resampleTrendValues(const std::vector<double> &values);
// Some sample lies below zero and some above it.
bool crossesZero(const std::vector<double> &samples);

QString trendTitle(const records::BudgetAccount &account);

// What the chart area shows: the pulsing placeholder before the first trend, a message, or the
// chart.
struct TrendArea
{
    enum class Kind { Loading, Message, Chart };
    Kind kind = Kind::Loading;
    QString message;
    bool operator==(const TrendArea &) const = default;
};
TrendArea trendArea(const std::optional<records::AccountTrend> &trend, const records::BudgetAccount &account);

QString trendAccessibilityLabel(const records::BudgetAccount &account);
// Whether the trend's points stand for months rather than days or weeks.
bool trendIsMonthly(const std::vector<records::AccountTrendPoint> &points);
// What a point of the trend is named by, in the user's locale: its month, "Mar 2025", in a
// monthly trend, else its day, "Mar 31, 2025".
QString trendPointLabel(const records::AccountTrendPoint &point, bool monthly);
// "From $100.00 (Oct 31, 2024) to $250.00 (Nov 30, 2024), low $100.00, high $250.00", or "No data".
QString trendAccessibilityValue(const records::BudgetAccount &account, const std::vector<records::AccountTrendPoint> &points);

// The point a sample stands for: the nearest point along the range.
std::optional<std::size_t> trendPointAtSample(int sample, std::size_t pointCount);

} // namespace fenlark::accounts::detail
