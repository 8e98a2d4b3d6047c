#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/ReviewCounts.h"
#include "navigation/RailStatus.h"

#include <QString>

#include <optional>
#include <vector>

// The sidebar lines the recurring feature's stores feed: the inbox's count to review (with the
// recurring suggestions) and the recurring page's stale series or monthly outflow.
namespace fenlark::recurring {

std::optional<navigation::RailStatus> reviewStatus(const std::optional<records::ReviewCounts> &counts, int recurringSuggestions);
// `today` as "yyyy-MM-dd"; `series` none until loaded.
std::optional<navigation::RailStatus> recurringStatus(bool hasLoadError,
                                                      const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                                      const QString &today);

} // namespace fenlark::recurring
