#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/rules/RecurringFigures.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the page hands the treemap and list sections and their series rows: its figures
// (rules/RecurringFigures.h) and, for each row, what the page decides about its series.
namespace fenlark::recurring::treemap {

using figures::TreemapItem;

// One series as its row shows it. The kind's icon and tint come from the series' kind.
struct SeriesRowInput
{
    records::RecurringSeriesItem item;
    std::optional<records::BudgetCategory> category; // as the page matched it
    bool isSelected = false; // its side panel is open
    bool isStale = false;
    // Set by the section that lays the row out.
    bool showsDivider = false;
    std::optional<QString> shareText;

    bool operator==(const SeriesRowInput &) const = default;
};

// What every row of a section reads besides its series: today's day key ("yyyy-MM-dd") for
// its day labels, and what the category chip's picker offers.
struct SeriesRowContext
{
    std::string todayKey;
    std::vector<records::BudgetCategory> pickable;
    std::vector<records::BudgetCategoryGroup> categoryGroups;
    // A read-only member is offered no link, stop or category pick.
    bool canEdit = true;

    bool operator==(const SeriesRowContext &) const = default;
};

// The treemap section's figures for the scope in use.
struct TreemapSectionInput
{
    std::vector<std::string> scopes{"all"}; // "all", then "bill" and "subscription"
    std::string scope = "all";
    figures::TreemapFigures figures;
    std::optional<SeriesRowInput> selectedRow; // the selected tile's series; none: nothing tiled

    bool operator==(const TreemapSectionInput &) const = default;
};

} // namespace fenlark::recurring::treemap
