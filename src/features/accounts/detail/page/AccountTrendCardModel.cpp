/*
 * Turns an account's trend into what a chart can draw, and answers which point lies under the
 * pointer. Each apply() replaces the whole state: texts, source points, their display values,
 * resampled line, y domain and grid. Hovering stores just a sample index, and the read-outs map it
 * back to a source point when asked. Points and display values run in parallel by index, so they
 * must be rebuilt together.
 */
#include "features/accounts/detail/page/AccountTrendCardModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/detail/rules/AccountDetailRules.h"
#include "features/accounts/detail/rules/AccountTrendRules.h"
#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::accounts::detail {

namespace {

// Used for both the step and the ticks, so the grid lines match the domain that was rounded to
// that step.
constexpr int kGridCount = 4;

} // namespace

AccountTrendCardModel::AccountTrendCardModel(QObject *parent)
    : QObject(parent)
{
}

QStringList AccountTrendCardModel::ranges() const
{
    return trendRanges();
}

// Signals go out only at the end, so listeners never read a half-updated card.
void AccountTrendCardModel::apply(const std::optional<records::AccountTrend> &trend, const records::BudgetAccount &account,
                                  const QString &range)
{
    m_title = trendTitle(account);
    m_range = range;
    m_isDebt = isDebtKind(detailKindOf(account.type));
    m_accessibleName = trendAccessibilityLabel(account);
    const TrendArea area = trendArea(trend, account);
    m_area = area.kind == TrendArea::Kind::Chart ? Area::Chart : area.kind == TrendArea::Kind::Message ? Area::Message : Area::Loading;
    m_message = area.message;
    m_points = trend ? trend->points : std::vector<records::AccountTrendPoint>();
    m_values.clear();
    for (const records::AccountTrendPoint &point : m_points)
        m_values.push_back(trendDisplayValue(account, point.balance));
    m_accessibleValue = trendAccessibilityValue(account, m_points);

    // Outside the Chart state the line stays empty even if points exist, which also leads to the
    // plain 0 to 1 domain without grid below.
    const std::vector<double> samples = m_area == Area::Chart ? resampleTrendValues(m_values) : std::vector<double>();
    m_samples.clear();
    // Spreads the samples evenly over 0 to 1. With 64 samples the first lands at 0/63 = 0 and the
    // last at 63/63 = 1.
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_samples << QPointF(double(i) / (kTrendSampleCount - 1), samples[i]);
    // The qualifier is needed: inside the class the bare name would find the getter of the same
    // name.
    m_crossesZero = detail::crossesZero(samples);

    // The domain takes in every sample, and zero when the rule is drawn, out to round steps.
    m_grid.clear();
    if (samples.empty()) {
        m_yMin = 0;
        m_yMax = 1;
    } else {
        double low = *std::min_element(samples.begin(), samples.end());
        double high = *std::max_element(samples.begin(), samples.end());
        // A flat line would give a domain without height. At a constant 50 the pad is 5, giving 45
        // to 55; at 0 the minimum pad of 1 gives -1 to 1.
        if (high - low < 0.01) {
            const double pad = std::max(std::abs(high) * 0.1, 1.0);
            low -= pad;
            high += pad;
        }
        const double step = charts::niceTickStep(low, high, kGridCount);
        // With a step of 10, values from 12 to 37 widen to 10 to 40. A step that is not positive
        // cannot be divided by, so the raw bounds stay.
        m_yMin = step > 0 ? std::floor(low / step) * step : low;
        m_yMax = step > 0 ? std::ceil(high / step) * step : high;
        for (double v : charts::niceTicks(m_yMin, m_yMax, kGridCount))
            m_grid << v;
    }
    // Keeps the hovered index within the new samples, which hoverPoint() relies on when it indexes
    // them.
    if (m_hoverSample >= int(m_samples.size()))
        m_hoverSample = -1;
    Q_EMIT changed();
    // Sent even if the index is unchanged, since the same sample may now have another point, label
    // or amount.
    Q_EMIT hoverChanged();
}

void AccountTrendCardModel::hover(int sample)
{
    const int next = sample >= 0 && sample < int(m_samples.size()) ? sample : -1;
    if (next == m_hoverSample)
        return;
    m_hoverSample = next;
    Q_EMIT hoverChanged();
}

// The pointer leads into `m_points`, so it holds only until the next apply(). Callers subtract the
// start of the vector from it to get the index for `m_values`.
const records::AccountTrendPoint *AccountTrendCardModel::hoveredPoint() const
{
    if (m_hoverSample < 0)
        return nullptr;
    const std::optional<std::size_t> index = trendPointAtSample(m_hoverSample, m_points.size());
    return index ? &m_points[*index] : nullptr;
}

QPointF AccountTrendCardModel::hoverPoint() const
{
    const records::AccountTrendPoint *point = hoveredPoint();
    if (!point)
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    // The point itself, which the interpolated line passes through.
    const auto index = std::size_t(point - m_points.data());
    // With five points, index 2 sits at 2/4 = 0.5. A single point has no spacing to divide by, so
    // it takes the x of the hovered sample.
    const double x = m_points.size() > 1 ? double(index) / double(m_points.size() - 1) : m_samples[m_hoverSample].x();
    return {x, m_values[index]};
}

QString AccountTrendCardModel::hoverLabel() const
{
    const records::AccountTrendPoint *point = hoveredPoint();
    return point ? trendPointLabel(*point, trendIsMonthly(m_points)) : QString();
}

QString AccountTrendCardModel::hoverAmount() const
{
    const records::AccountTrendPoint *point = hoveredPoint();
    return point ? ui::MoneyText::full(m_values[std::size_t(point - m_points.data())]) : QString();
}

} // namespace fenlark::accounts::detail
