#pragma once

#include "backend/facade/BackendArgs.h"

#include <QDate>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The five fixed over-time ranges of the trends tab, each with the period it compares with.
namespace fenlark::insights {

struct OverTimeRange
{
    enum class Preset { LastFourWeeks, LastThreeMonths, LastTwelveMonths, MonthToDate, YearToDate };

    Preset preset = Preset::LastFourWeeks;
    std::string start;
    std::string end; // the day key resolved for, as given; today's for a key that is not a day
    std::string comparisonStart;
    std::string comparisonEnd;

    bool operator==(const OverTimeRange &) const = default;

    // "last-4-weeks", "last-3-months", "last-12-months", "month-to-date", "year-to-date": also
    // the range's identity in lists.
    static std::string_view rawValue(Preset preset);
    static std::optional<Preset> presetFrom(std::string_view raw);

    // A key that is not a day resolves as `today`.
    static OverTimeRange resolve(Preset preset, std::string_view dayKey, QDate today);
    // All five, in the order above.
    static std::vector<OverTimeRange> presets(std::string_view dayKey, QDate today);

    // One entry of the "ranges" argument of "analytics:getCashFlowDashboards".
    backend::BackendArgs requestEntry() const;
};

} // namespace fenlark::insights
