#pragma once

#include "navigation/RailStatus.h"

#include <optional>

namespace fenlark::insights {

class AnalyticsStore;

// What the Analytics line of the sidebar reads of the analytics store: today's month, whichever
// month the page shows (nothing loaded until that month's figures have come).
struct AnalyticsView
{
    enum class Tense { Past, InProgress, Future };
    bool hasError = false;
    bool historyLoaded = false;
    bool trendLoaded = false;
    bool breakdownLoaded = false;
    double totalExpenseBudget = 0;
    bool hasActivity = false;
    Tense monthTense = Tense::InProgress;
    double actualUtilization = 0; // percent
    std::optional<double> projectedUtilization;

    static AnalyticsView of(const AnalyticsStore &store);
};

// The Analytics line: over or under budget for a past month, over or under pace for the month in
// progress; none without a loaded month, a budget and some activity.
std::optional<navigation::RailStatus> analyticsStatus(const AnalyticsView &view);

} // namespace fenlark::insights
