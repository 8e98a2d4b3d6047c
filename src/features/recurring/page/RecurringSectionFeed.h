#pragma once

#include "features/recurring/rules/RecurringFigures.h"
#include "features/recurring/treemap/page/RecurringTreemapInputs.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the recurring page hands its treemap and list sections and the ended section's rows,
// made from its figures and its choices.
namespace fenlark::recurring::feed {

// A series' row: its category as the page matches it, stale when its id is among `staleIds`,
// selected when its side panel is open (`panelSeriesId`).
treemap::SeriesRowInput rowInput(const records::RecurringSeriesItem &series, const std::vector<records::BudgetCategory> &categories,
                                 const std::set<std::string> &staleIds, std::string_view panelSeriesId);

// The treemap section for the page's scope (the first choice while it is no choice) and tile.
treemap::TreemapSectionInput treemapInput(const figures::Base &base, const std::vector<records::RecurringSeriesItem> &visible,
                                          std::string_view scope, const std::optional<std::string> &selectedTileId,
                                          const std::vector<records::BudgetCategory> &categories, std::string_view panelSeriesId);

// The ended section's rows, in the store's order, never stale, a divider under all but the last.
std::vector<treemap::SeriesRowInput> endedRows(const figures::Base &base, const std::vector<records::BudgetCategory> &categories,
                                               std::string_view panelSeriesId);

} // namespace fenlark::recurring::feed
