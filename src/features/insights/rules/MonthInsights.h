#pragma once

#include "features/insights/rules/MonthAnalytics.h"

#include <vector>

// The at most two notes of what stood out in a month, from the figures of its month view.
namespace fenlark::insights {

// `analytics` with every field but its insights; `categoryTrends` of the payload's trend.
std::vector<AnalyticsInsight> makeMonthInsights(const MonthAnalytics &analytics, const std::vector<AnalyticsCategoryTrend> &categoryTrends);

// Risk first, then caution, neutral and good, in their order within a tone; a good "less than
// usual" is dropped while the month is projected over budget; the first `limit` kept.
std::vector<AnalyticsInsight> rankInsights(std::vector<AnalyticsInsight> insights, bool projectedOver, std::size_t limit);

} // namespace fenlark::insights
