/*
 * Turns an account's recorded trend points into what the chart draws, names and reads out.
 * Balances go through trendDisplayValue to get the sign the chart plots, resampleTrendValues
 * spreads such values over a fixed number of samples, and trendPointAtSample leads from a sample
 * back to its recorded point. The texts choose their wording by the account's type or by the
 * spacing of the points. The functions keep no state between calls and take the points in the
 * order given, which should be oldest first.
 */
#include "features/accounts/detail/rules/AccountTrendRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/detail/rules/AccountDetailRules.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <algorithm>
#include <cmath>

namespace fenlark::accounts::detail {

const QStringList &trendRanges()
{
    static const QStringList ranges{QStringLiteral("1W"), QStringLiteral("1M"), QStringLiteral("3M"),
                                    QStringLiteral("YTD"), QStringLiteral("1Y"), QStringLiteral("ALL")};
    return ranges;
}

double trendDisplayValue(const records::BudgetAccount &account, double balance)
{
    if (!isDebtKind(detailKindOf(account.type)))
        return balance;
    // A synced card is negated, not made absolute, so that a credit stays apart from a debt: -250
    // plots as 250 owed, while a credit of 40 plots as -40. Other debts lose their sign, so -250
    // and 250 both plot as 250.
    const double value = account.type == records::AccountType::CreditCard && account.isProviderSynced() ? -balance : std::abs(balance);
    // Negating a zero balance gives -0.0, which equals 0 in the comparison and is replaced by a
    // plain zero.
    return value == 0 ? 0 : value;
}

std::vector<double> resampleTrendValues(const std::vector<double> &values)
{
    if (values.empty())
        return {};
    if (values.size() == 1)
        return std::vector<double>(kTrendSampleCount, values.front());
    const std::size_t n = values.size();
    std::vector<double> samples(kTrendSampleCount);
    for (int i = 0; i < kTrendSampleCount; ++i) {
        // The sample's position along the values, from 0 to n - 1. With the values 0, 30 and 60,
        // sample 21 lies at 21 / 63 * 2 = 0.67, two thirds of the way from the first to the
        // second, and becomes 20.
        const double p = double(i) / (kTrendSampleCount - 1) * double(n - 1);
        const auto k = std::size_t(std::floor(p));
        // The last sample falls exactly on n - 1, where k + 1 would read past the end.
        const std::size_t k2 = std::min(k + 1, n - 1);
        const double t = p - double(k);
        samples[std::size_t(i)] = (1 - t) * values[k] + t * values[k2];
    }
    return samples;
}

// Zeros count for neither side: samples running from 0 to 50 touch zero without crossing it. No
// samples give false.
bool crossesZero(const std::vector<double> &samples)
{
    const bool below = std::any_of(samples.begin(), samples.end(), [](double v) { return v < 0; });
    const bool above = std::any_of(samples.begin(), samples.end(), [](double v) { return v > 0; });
    return below && above;
}

QString trendTitle(const records::BudgetAccount &account)
{
    return isManualValueAccount(account) ? AccountsTr::tr("Value trend") : AccountsTr::tr("Balance trend");
}

// A missing trend means still loading, an empty one means loaded without data, so the two must be
// told apart first. A single point gets a message for loans and assets only; other types go on to
// the chart.
TrendArea trendArea(const std::optional<records::AccountTrend> &trend, const records::BudgetAccount &account)
{
    if (!trend)
        return {};
    if (trend->points.empty())
        return {TrendArea::Kind::Message, AccountsTr::tr("No trend data yet")};
    if (trend->points.size() == 1 && account.type == records::AccountType::Loan)
        return {TrendArea::Kind::Message, AccountsTr::tr("One balance recorded. More history is needed to show a trend.")};
    if (trend->points.size() == 1 && account.type == records::AccountType::Asset)
        return {TrendArea::Kind::Message, AccountsTr::tr("One value recorded. Update the value over time to see a trend.")};
    return {TrendArea::Kind::Chart, {}};
}

QString trendAccessibilityLabel(const records::BudgetAccount &account)
{
    return isDebtKind(detailKindOf(account.type)) ? AccountsTr::tr("Balance owed trend") : AccountsTr::tr("Balance trend");
}

bool trendIsMonthly(const std::vector<records::AccountTrendPoint> &points)
{
    if (points.size() < 2)
        return false;
    // Only the first two buckets are compared, so the points must ascend: a reversed pair gives a
    // negative distance and reads as not monthly. From 2025-01-31 to 2025-02-28 is 28 days, just
    // enough for months.
    const QDate first = ui::DateText::dayOfKey(points[0].bucketKey.view());
    const QDate second = ui::DateText::dayOfKey(points[1].bucketKey.view());
    // Day and week buckets are at most seven days apart; month buckets at least 28.
    return first.isValid() && second.isValid() && first.daysTo(second) >= 28;
}

QString trendPointLabel(const records::AccountTrendPoint &point, bool monthly)
{
    if (monthly) {
        const QDate day = ui::DateText::dayOfKey(point.bucketKey.view());
        if (day.isValid())
            return ui::DateText::shortMonth(day);
    }
    // Also reached in a monthly trend when the key is not a readable day.
    return accountsDateLabel(records::qstr(point.bucketKey.view()), true);
}

QString trendAccessibilityValue(const records::BudgetAccount &account, const std::vector<records::AccountTrendPoint> &points)
{
    if (points.empty())
        return AccountsTr::tr("No data");
    std::vector<double> values;
    values.reserve(points.size());
    for (const records::AccountTrendPoint &point : points)
        values.push_back(trendDisplayValue(account, point.balance));
    // The iterators point into values and are dereferenced below; the early return for no points
    // keeps them off the end.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const bool monthly = trendIsMonthly(points);
    return AccountsTr::tr("From %1 (%2) to %3 (%4), low %5, high %6")
        .arg(ui::MoneyText::full(values.front()), trendPointLabel(points.front(), monthly), ui::MoneyText::full(values.back()),
             trendPointLabel(points.back(), monthly), ui::MoneyText::full(*low), ui::MoneyText::full(*high));
}

std::optional<std::size_t> trendPointAtSample(int sample, std::size_t pointCount)
{
    if (pointCount == 0 || sample < 0 || sample >= kTrendSampleCount)
        return std::nullopt;
    // The same mapping as in resampleTrendValues, rounded to the nearest point. With three points,
    // sample 15 lies at 0.48 and gives point 0, while sample 16 lies at 0.51 and gives point 1.
    const double p = double(sample) / (kTrendSampleCount - 1) * double(pointCount - 1);
    return std::min(std::size_t(std::lround(p)), pointCount - 1);
}

} // namespace fenlark::accounts::detail
