/*
 * Answers two questions about a month's budgets: which lines a category shows, and which
 * categories of a type may show them. Both functions are stateless and return copies, so the
 * result outlives the inputs.
 */
#include "features/categories/exports/CategoryBudgetLines.h"

#include "backend/records/TextMatching.h"

#include <unordered_set>

namespace fenlark::categories {

std::vector<ScopedLine> scopedLines(const std::string &categoryId, const BudgetLines &lines)
{
    const auto joint = lines.joint.find(categoryId);
    const auto personal = lines.personal.find(categoryId);
    const bool hasJoint = joint != lines.joint.end();
    const bool hasPersonal = personal != lines.personal.end();
    if (lines.hasPersonalBudgets) {
        std::vector<ScopedLine> out{{std::string("joint"), hasJoint ? std::optional(joint->second) : std::nullopt}};
        // A missing personal line adds no entry, while the joint entry above stays even without a
        // line.
        if (hasPersonal)
            out.push_back({std::string("personal"), personal->second});
        return out;
    }
    if (!hasJoint && !hasPersonal)
        return {{std::nullopt, std::nullopt}};
    if (!hasJoint || !hasPersonal)
        return {{std::nullopt, hasJoint ? joint->second : personal->second}};
    // A joint budget of 100 and a personal one of 50 come out as one line of 150. All four fields
    // are summed, so `budget` stays `baseBudget` plus `rollover`.
    const BudgetLine &j = joint->second;
    const BudgetLine &p = personal->second;
    return {{std::nullopt, BudgetLine{j.budget + p.budget, j.baseBudget + p.baseBudget, j.rollover + p.rollover, j.spent + p.spent}}};
}

std::vector<records::BudgetCategory> activeCategoriesOfType(std::string_view type,
                                                            const std::vector<records::BudgetCategory> &categories,
                                                            const std::vector<records::BudgetCategoryGroup> &groups)
{
    // The views point into the ids held by `groups`, which must stay unchanged until the loop
    // below is done.
    std::unordered_set<std::string_view> eligible;
    for (const auto &group : groups)
        if (group.isActive && !group.isSystem.value_or(false) && records::equalsIgnoringCase(group.type, type))
            eligible.insert(group.id.view());
    std::vector<records::BudgetCategory> out;
    // A category without a group id is left out, even when it is active and of the right type.
    for (const auto &category : categories)
        if (category.isActive && !category.isSystem.value_or(false) && category.type == type && category.categoryGroupId &&
            eligible.count(category.categoryGroupId->view()))
            out.push_back(category);
    return out;
}

} // namespace fenlark::categories
