#pragma once

#include "backend/facade/BackendArgs.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The comparison windows of the trends tab, resolved for a day into inclusive day ranges.
namespace fenlark::insights {

enum class TrendWindowId { Mtd, LastMonth, FourWeeks, TwelveWeeks, Ytd, TwelveMonths };
enum class TrendBasis { Prior, Year };
enum class TrendMetric { Spend, Income, Net };

// "mtd", "last-month", "4w", "12w", "ytd", "12m"; "prior", "year"; "spend", "income", "net".
std::string_view rawValue(TrendWindowId id);
std::string_view rawValue(TrendBasis basis);
std::string_view rawValue(TrendMetric metric);
std::optional<TrendWindowId> trendWindowIdFrom(std::string_view raw);
std::optional<TrendBasis> trendBasisFrom(std::string_view raw);
std::optional<TrendMetric> trendMetricFrom(std::string_view raw);

// The year-to-date and twelve-month windows always compare with last year.
bool supportsPriorBasis(TrendWindowId id);
// "mtd:prior"; the basis reads "year" where the window has no prior basis.
std::string trendWindowKey(TrendWindowId id, TrendBasis basis);

struct ResolvedTrendWindow
{
    std::string key;
    TrendWindowId windowId = TrendWindowId::Mtd;
    std::string bucketSize; // "day", "week", "month"
    std::string startDate;
    std::string endDate;
    std::string comparisonStartDate;
    std::string comparisonEndDate;
    // Month to date only: the comparison series runs on to the comparison month's last day.
    std::optional<std::string> comparisonChartEndDate;
    QString comparisonLabel;
    bool cumulative = false; // charted as a running total by day

    bool operator==(const ResolvedTrendWindow &) const = default;

    // The window as one entry of the "windows" argument of "trends:getTrendComparisons".
    backend::BackendArgs requestEntry() const;
};

// The ten windows of a day key, each window with each basis it has; a key that does not hold
// three numbers resolves as 1970-01-01 while the windows ending on it keep its text. `today`
// only stands in for a date the labels cannot read.
std::vector<ResolvedTrendWindow> resolveTrendWindows(std::string_view dayKey, QDate today);

} // namespace fenlark::insights
