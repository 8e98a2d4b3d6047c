/*
 * Builds the sorted groups of one section and estimates heights for laying them out in two
 * columns. makeCategoryGroups registers the eligible groups first, files each eligible category's
 * lines under them, and only then prunes and sorts, because the lookup by position breaks once
 * groups move. The estimates feed balancedSplitIndex, which knows nothing of rows or groups and so
 * serves for either.
 */
#include "features/categories/rules/CategoryGroups.h"

#include "backend/calls/LocalizedNameCollator.h"
#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace fenlark::categories {

namespace {

// Ignores case and outer spaces and tabs: " Other " matches, "Others" does not. A blank name must
// return early, since substr would throw on a start of npos.
bool isOther(std::string_view name)
{
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const auto last = name.find_last_not_of(" \t");
    return records::equalsIgnoringCase(name.substr(first, last - first + 1), "other");
}

// Only the name is lower-cased here, so a query with capitals would find nothing.
bool contains(const records::Text &name, const QString &query)
{
    return records::qstr(name).toLower().contains(query);
}

} // namespace

std::vector<CategoryGroup> makeCategoryGroups(std::string_view type, const CategorySources &sources, const QString &query,
                                              const backend::LocalizedNameCollator &collator)
{
    // The section's groups in input order, each collecting the lines of its categories.
    std::vector<CategoryGroup> out;
    std::vector<bool> groupMatches;
    std::unordered_map<std::string_view, std::size_t> groupIndex;
    for (const auto &group : sources.groups) {
        if (!group.isActive || group.isSystem.value_or(false) || !records::equalsIgnoringCase(group.type, type))
            continue;
        // The keys are views of the ids, so the source groups must stay alive and unchanged
        // meanwhile. For a repeated id emplace keeps the first position, which then receives all
        // the lines.
        groupIndex.emplace(group.id.view(), out.size());
        out.push_back({group.id.str(), group.name.str(), {}});
        // Grows in step with `out`, so one slot number serves both.
        groupMatches.push_back(query.isEmpty() || contains(group.name, query));
    }
    for (const auto &category : sources.categories) {
        if (!category.isActive || category.isSystem.value_or(false) || category.type != type || !category.categoryGroupId)
            continue;
        // Categories whose group is unknown or was passed over above are dropped.
        const auto slot = groupIndex.find(category.categoryGroupId->view());
        if (slot == groupIndex.end())
            continue;
        if (!groupMatches[slot->second] && !contains(category.name, query))
            continue;
        const std::string id = category.id.str();
        const auto load = sources.recurringLoad.find(id);
        const auto bill = sources.annualBills.find(id);
        for (auto &entry : scopedLines(id, sources.lines)) {
            // A scoped entry without a budget line still gets a row, with zero amounts.
            const BudgetLine line = entry.line.value_or(BudgetLine{});
            out[slot->second].lines.push_back({category, std::move(entry.scope), line.baseBudget, line.rollover, line.spent,
                                               load != sources.recurringLoad.end() ? std::optional(load->second) : std::nullopt,
                                               bill != sources.annualBills.end() ? std::optional(bill->second) : std::nullopt});
        }
    }

    // Caches sort keys so that each different name is collated once, not at every comparison. The
    // comparators hold one returned reference while the second lookup may insert; that works
    // because unordered_map keeps references to its elements valid when it grows.
    std::unordered_map<std::string, std::string> nameKeys;
    const auto keyOf = [&](const records::Text &name) -> const std::string & {
        auto [it, inserted] = nameKeys.try_emplace(name.str());
        if (inserted)
            it->second = collator.sortKey(name);
        return it->second;
    };
    // Only a search removes empty groups; without one they stay in the section.
    if (!query.isEmpty())
        out.erase(std::remove_if(out.begin(), out.end(), [](const CategoryGroup &g) { return g.lines.empty(); }), out.end());
    // The stable sort keeps lines of equal name, such as two scopes of one category, in the order
    // they were added.
    for (auto &group : out)
        std::stable_sort(group.lines.begin(), group.lines.end(), [&](const CategoryLine &a, const CategoryLine &b) {
            return keyOf(a.category.name) < keyOf(b.category.name);
        });
    std::stable_sort(out.begin(), out.end(), [&](const CategoryGroup &a, const CategoryGroup &b) {
        const bool aOther = isOther(a.name);
        const bool bOther = isOther(b.name);
        // When just one of the two is "other", `a` comes first exactly if `b` is that one.
        if (aOther != bOther)
            return bOther;
        return keyOf(records::Text(a.name)) < keyOf(records::Text(b.name));
    });
    return out;
}

double estimatedRowHeight(const CategoryLine &line)
{
    // A budgeted row with a monthly commitment counts 75 + 22 = 97, one with neither 64.
    const double base = line.budget() > 0 ? 75 : 64;
    return base + (line.recurringLoad && line.recurringLoad->monthlyCommitted > 0 ? 22 : 0);
}

double estimatedGroupHeight(const CategoryGroup &group)
{
    double height = 42;
    for (const auto &line : group.lines)
        height += estimatedRowHeight(line);
    return height;
}

// Tries each cut that leaves both columns filled and keeps the one whose taller column is lowest.
// The strict comparison lets the earliest cut win a tie: 64, 64, 64 costs 128 at both cuts and
// gives 1. Fewer than two entries, or heights that are all 0, leave everything in the first
// column.
std::size_t balancedSplitIndex(const std::vector<double> &heights)
{
    const std::size_t n = heights.size();
    if (n < 2)
        return n;
    const double total = std::accumulate(heights.begin(), heights.end(), 0.0);
    double best = total;
    std::size_t index = n;
    double prefix = 0;
    for (std::size_t k = 1; k < n; ++k) {
        prefix += heights[k - 1];
        const double cost = std::max(prefix, total - prefix);
        if (cost < best) {
            best = cost;
            index = k;
        }
    }
    return index;
}

} // namespace fenlark::categories
