#include "features/categories/rules/CategoryGroups.h"

#include "backend/calls/LocalizedNameCollator.h"
#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace fenlark::categories {

namespace {

bool isOther(std::string_view name)
{
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const auto last = name.find_last_not_of(" \t");
    return records::equalsIgnoringCase(name.substr(first, last - first + 1), "other");
}

bool contains(const records::Text &name, const QString &query)
{
    return records::qstr(name).toLower().contains(query);
}

} // namespace

std::vector<CategoryGroup> makeCategoryGroups(std::string_view type, const CategorySources &sources, const QString &query,
                                              const backend::LocalizedNameCollator &collator)
{
    std::vector<CategoryLine> lines;
    for (const auto &category : activeCategoriesOfType(type, sources.categories, sources.groups)) {
        const auto load = sources.recurringLoad.find(category.id.str());
        const auto bill = sources.annualBills.find(category.id.str());
        for (const auto &entry : scopedLines(category.id.str(), sources.lines)) {
            const BudgetLine line = entry.line.value_or(BudgetLine{});
            lines.push_back({category, entry.scope, line.baseBudget, line.rollover, line.spent,
                             load != sources.recurringLoad.end() ? std::optional(load->second) : std::nullopt,
                             bill != sources.annualBills.end() ? std::optional(bill->second) : std::nullopt});
        }
    }
    std::unordered_map<std::string, std::string> nameKeys;
    const auto keyOf = [&](const records::Text &name) -> const std::string & {
        auto [it, inserted] = nameKeys.try_emplace(name.str());
        if (inserted)
            it->second = collator.sortKey(name);
        return it->second;
    };

    std::vector<CategoryGroup> out;
    for (const auto &group : sources.groups) {
        if (!group.isActive || group.isSystem.value_or(false) || !records::equalsIgnoringCase(group.type, type))
            continue;
        const bool groupMatches = query.isEmpty() || contains(group.name, query);
        CategoryGroup made{group.id.str(), group.name.str(), {}};
        for (const auto &line : lines)
            if (line.category.categoryGroupId && *line.category.categoryGroupId == group.id
                && (groupMatches || contains(line.category.name, query)))
                made.lines.push_back(line);
        if (!query.isEmpty() && made.lines.empty())
            continue;
        std::stable_sort(made.lines.begin(), made.lines.end(), [&](const CategoryLine &a, const CategoryLine &b) {
            return keyOf(a.category.name) < keyOf(b.category.name);
        });
        out.push_back(std::move(made));
    }
    std::stable_sort(out.begin(), out.end(), [&](const CategoryGroup &a, const CategoryGroup &b) {
        const bool aOther = isOther(a.name);
        const bool bOther = isOther(b.name);
        if (aOther != bOther)
            return bOther;
        return keyOf(a.name) < keyOf(b.name);
    });
    return out;
}

double estimatedRowHeight(const CategoryLine &line)
{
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
