/*
 * Joins the page's figures and choices into the inputs its sections draw from. rowInput() builds
 * one series' row, and both the treemap's selected tile and the ended rows go through it, so
 * category and selection follow the same rules in each.
 */
#include "features/recurring/page/RecurringSectionFeed.h"

namespace fenlark::recurring::feed {

treemap::SeriesRowInput rowInput(const records::RecurringSeriesItem &series, const std::vector<records::BudgetCategory> &categories,
                                 const std::set<std::string> &staleIds, std::string_view panelSeriesId)
{
    treemap::SeriesRowInput row;
    row.item = series;
    if (const records::BudgetCategory *category = figures::matchCategory(series, categories))
        row.category = *category;
    // An empty panel id means no open panel, so it must not match a series, not even one with an
    // empty id.
    row.isSelected = !panelSeriesId.empty() && series.id.view() == panelSeriesId;
    row.isStale = staleIds.contains(series.id.str());
    return row;
}

treemap::TreemapSectionInput treemapInput(const figures::Base &base, const std::vector<records::RecurringSeriesItem> &visible,
                                          std::string_view scope, const std::optional<std::string> &selectedTileId,
                                          const std::vector<records::BudgetCategory> &categories, std::string_view panelSeriesId)
{
    treemap::TreemapSectionInput input;
    input.scopes = figures::treemapScopes(visible);
    input.scope = figures::scopeInUse(input.scopes, scope);
    // Uses the scope just settled in input.scope, not the requested one, so figures and scope
    // agree.
    input.figures = figures::treemapFigures(visible, input.scope, base, categories);
    if (const records::RecurringSeriesItem *selected = figures::selectedTile(input.figures, selectedTileId))
        input.selectedRow = rowInput(*selected, categories, base.staleIds, panelSeriesId);
    return input;
}

std::vector<treemap::SeriesRowInput> endedRows(const figures::Base &base, const std::vector<records::BudgetCategory> &categories,
                                               std::string_view panelSeriesId)
{
    std::vector<treemap::SeriesRowInput> rows;
    rows.reserve(base.ended.size());
    for (const records::RecurringSeriesItem &series : base.ended) {
        treemap::SeriesRowInput row = rowInput(series, categories, {}, panelSeriesId);
        // Counts this row before it is added: with three ended series the sizes 1 and 2 are below
        // 3 and get a divider, the last is not.
        row.showsDivider = rows.size() + 1 < base.ended.size();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace fenlark::recurring::feed
